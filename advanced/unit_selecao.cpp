/*
 * Builds the variable-selection window and runs the selection from it. The calculate button works
 * in a fixed order: restore the full problem, check it, read the typed values, close the window,
 * collect the options, run the selection, mark the chosen variables and show the results. An
 * exception from the checks or the reading therefore leaves the window open and starts no run.
 * Cancel goes back to the data window instead.
 */
#include "advanced/unit_selecao.h"

#include <functional>

#include "advanced/avanzados.h"
#include "advanced/problema_completo.h"
#include "app/unit_dados.h"
#include "engine/dea_run.h"
#include "engine/limites.h"
#include "engine/selecao_variaveis.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/string_grid.h"
#include "program/programa.h"
#include "results/result.h"

namespace korv {
namespace {

// Creates a label of fixed size, 90 by 16, inside `pai`. The caller keeps the returned pointer to
// set the font or change the text.
forms::Label* NovoRotulo(forms::Control* pai, const char* nome, const char* texto, int x, int y) {
  auto* rotulo = new forms::Label(pai);
  rotulo->Name = nome;
  rotulo->SetCaption(texto);
  rotulo->SetBounds(x, y, 90, 16);
  return rotulo;
}

}  // namespace

TFormSelecao::TFormSelecao(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormSelecao";
  SetCaption("Seleção de Variáveis");
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 200;
  Top = 120;
  Width = 340;
  Height = 292;
  CriaDescricao();
  CriaBotoes();
}

// The model and orientation fields, and the fixed starting pair.
void TFormSelecao::CriaDescricao() {
  GroupBox1 = new forms::GroupBox(this);
  GroupBox1->Name = "GroupBox1";
  GroupBox1->SetCaption("Descrição dos Objetos ");
  GroupBox1->Color = forms::clTeal;
  GroupBox1->Font.Color = forms::clWindow;
  GroupBox1->SetBounds(12, 8, 308, 168);

  Label1 = NovoRotulo(GroupBox1, "Label1", "MODELO", 16, 24);
  Label1->Font.Bold = true;
  Label1->Font.Underline = true;
  edtmodelo = new forms::Edit(GroupBox1);
  edtmodelo->Name = "edtmodelo";
  edtmodelo->SetBounds(16, 44, 120, 24);

  Label2 = NovoRotulo(GroupBox1, "Label2", "ORIENTAÇÃO", 164, 24);
  Label2->Font.Bold = true;
  Label2->Font.Underline = true;
  Label2->Font.Name = "Arial";
  edtorientacao = new forms::Edit(GroupBox1);
  edtorientacao->Name = "edtorientacao";
  edtorientacao->SetBounds(164, 44, 120, 24);

  // Comes last because the inner group is created inside GroupBox1, which must exist by then.
  CriaEscolha();
}

void TFormSelecao::CriaEscolha() {
  GroupBox2 = new forms::GroupBox(GroupBox1);
  GroupBox2->Name = "GroupBox2";
  GroupBox2->SetCaption("Escolha do Decisor");
  GroupBox2->SetBounds(16, 84, 276, 68);
  Label3 = NovoRotulo(GroupBox2, "Label3", "Input 1 ", 24, 32);
  Label4 = NovoRotulo(GroupBox2, "Label4", "Output 1", 156, 32);
}

void TFormSelecao::CriaBotoes() {
  BitBtn1 = new forms::BitBtn(this);
  BitBtn1->Name = "BitBtn1";
  BitBtn1->SetKind(forms::bkOK);
  // Set after the kind, so that a caption brought by the kind cannot replace this one.
  BitBtn1->SetCaption("&Calcular");
  BitBtn1->SetBounds(60, 200, 100, 32);
  BitBtn1->OnClick = std::bind_front(&TFormSelecao::BitBtn1Click, this);

  BitBtn2 = new forms::BitBtn(this);
  BitBtn2->Name = "BitBtn2";
  BitBtn2->SetKind(forms::bkCancel);
  BitBtn2->SetBounds(180, 200, 100, 32);
  BitBtn2->OnClick = std::bind_front(&TFormSelecao::BitBtn2Click, this);
}

void TFormSelecao::BitBtn1Click(forms::Object*) {
  // Every selection starts from the full problem as the data grid shows it.
  RestauraProblemaCompleto(P);
  // The counts are checked after the restore, so the check sees the whole problem and not the
  // reduced one of an earlier selection. The values are read only once both checks have passed.
  engine::VerificaProblema(P);
  VerificaProblemaSelecao(P);
  LeValoresDigitados(P);
  Close();
  OpcoesSelecao opcoes;
  // Model and orientation come from the data window's own choices; the two edit fields here are
  // for display and are not read back.
  opcoes.Modelo = P.Dados->ModeloEscolhido();
  opcoes.Orientacao = P.Dados->OrientacaoEscolhida();
  opcoes.Normalizar = P.FormAvanz->NormalizacaoEscolhida();
  opcoes.LinhasGrade = P.Dados->LinhasGrade();
  ExecutaSelecao(P, P.Selecao, opcoes, engine::ThreadsDaMaquina());
  // The final model's standard frontier has no restriction rows, so no scaling.
  P.EscalaPadrao = {};
  // Runs after the selection, whose outcome it marks, and before the results window appears.
  MarcaVariaveisSelecionadas(P);
  P.FormResult->Show();
}

// Puts the model, orientation and advanced choices back to their first items before the data
// window is shown. The counts and values of the problem are not touched.
void TFormSelecao::BitBtn2Click(forms::Object*) {
  Close();
  P.Dados->CBoxModelo->SetItemIndex(0);
  P.Dados->CBoxOrient->SetItemIndex(0);
  P.Dados->CBoxAvanc->SetItemIndex(0);
  P.Dados->Show();
}

}  // namespace korv
