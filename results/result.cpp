/*
 * Presents the efficiencies of the last run in one grid that two views share. Each show computes
 * the efficiency vectors, writes the names and the standard column and locks part of the main
 * menu. The inverted view then only appends columns from those vectors, and going back cuts the
 * grid to two columns again, so both views depend on a show having come first. The buttons here
 * and the frontier items of the main menu are enabled and disabled together. Detail windows open
 * from the standard view only, and leaving closes them and shows the data window.
 */
#include "results/result.h"

#include <functional>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/eficiencias.h"
#include "platform/forms/main_menu.h"
#include "program/programa.h"
#include "results/alv_folg.h"
#include "results/arquivo_result.h"
#include "results/comum_result.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "ui/aparencia.h"
#include "ui/glifos.h"

namespace korv {

namespace {

// Both label texts end in a space because the model text is appended directly.
constexpr const char* kRotuloPadrao = "Eficiência modelo ";
constexpr const char* kRotuloInvertida = "Eficiências modelo ";
constexpr const char* kHintFronteira = "Calcula a eficiência trocando inputs por outputs";

// The model texts: the show handler's, kept for the results file, and the view
// switches', without the comma.
constexpr const char* kTxtModeloCCR = "CCR, orientação ";
// After a show with BCC and output orientation the label reads "Eficiência modelo BCC, orientação
// output"; after a view switch it has no comma.
constexpr const char* kTxtModeloBCC = "BCC, orientação ";
constexpr const char* kModeloVistaCCR = "CCR orientação ";
constexpr const char* kModeloVistaBCC = "BCC orientação ";

std::string TextoOrientacao(const Programa& P) {
  return result::OrientacaoOutput(P) ? "output" : "input";
}

// Column heading texts of the grid.
constexpr const char* kColPadrao = "   Padrão ";
constexpr const char* kColInvertida = "  Invertida ";
constexpr const char* kColComposta = "  Composta ";
constexpr const char* kColCompostaNorm = "  Composta* ";

}  // namespace

TFormResult::TFormResult(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormResult";
  SetCaption("Resultados");
  // Below the main menu bar, so that its frontier items stay within reach.
  Left = 140;
  Top = 60;
  Width = 673;
  Height = 502;
  Color = ui::CorFundo;
  FormStyle = forms::fsStayOnTop;

  LblEficiencia = new forms::Label(this);
  LblEficiencia->Name = "LblEficiencia";
  LblEficiencia->SetCaption(kRotuloPadrao);
  LblEficiencia->SetBounds(16, 14, 440, 18);
  ui::AparenciaRotulo(*LblEficiencia);

  MontaGrade();

  // Creates one button of the right-hand column. Only the height, 33, is common to all of them;
  // the caller gives the place and the width.
  const auto botao = [this](const char* nome, const char* caption, const char* hint, Glifo glifo,
                            int left, int top, int width) {
    auto* b = new forms::BitBtn(this);
    b->Name = nome;
    ui::PreparaBotao(*b, caption, hint, DesenhaGlifo(glifo));
    b->SetBounds(left, top, width, 33);
    return b;
  };
  constexpr int kColunaBotoes = 472;
  constexpr int kLarguraBotoes = 177;
  BitBtn_Pesim = botao("BitBtn_Pesim", "Fronteira Invertida", kHintFronteira, Glifo::Fronteira,
                       kColunaBotoes, 40, kLarguraBotoes);
  BitBtnPadrao = botao("BitBtnPadrao", "Fronteira padrão", kHintFronteira, Glifo::Padrao,
                       kColunaBotoes, 88, kLarguraBotoes);
  // The window starts in the standard view, so the button that leads back to it has nothing to do
  // yet.
  BitBtnPadrao->SetEnabled(false);
  BitBtnPesos = botao("BitBtnPesos", "&Pesos   ", "Mostra os pesos das variáveis das DMUs",
                      Glifo::Pesos, kColunaBotoes, 136, kLarguraBotoes);
  BitBtnBench = botao("BitBtnBench", "&Benchmarks   ", "Mostra os benchmarks das DMUs",
                      Glifo::Benchmarks, kColunaBotoes, 184, kLarguraBotoes);
  BitBtnAlvos = botao("BitBtnAlvos", "&Alvos e Folgas  ",
                      "Mostra os alvos das DMUs e as folgas das variáveis", Glifo::Alvos,
                      kColunaBotoes, 232, kLarguraBotoes);
  BitBtnVoltar =
      botao("BitBtnVoltar", "&Voltar", "Fecha o programa", Glifo::Voltar, kColunaBotoes, 408, 85);
  // The two bottom buttons share the column's width: "&Voltar" spans 472 to 557 and "&Salvar" 564
  // to 649, which is also where the wide buttons end (472 + 177).
  BBtnSalvRes = botao("BBtnSalvRes", "&Salvar", "Salvar os resultados", Glifo::Salvar,
                      kColunaBotoes + 92, 408, 85);
  // Down the column, then "&Salvar", "&Voltar" last.
  BitBtn_Pesim->TabOrder = 0;
  BitBtnPadrao->TabOrder = 1;
  BitBtnPesos->TabOrder = 2;
  BitBtnBench->TabOrder = 3;
  BitBtnAlvos->TabOrder = 4;
  BBtnSalvRes->TabOrder = 5;
  BitBtnVoltar->TabOrder = 6;

  LblNorm = new forms::Label(this);
  LblNorm->Name = "LblNorm";
  LblNorm->SetCaption("*Eficiência Normalizada ");
  LblNorm->SetBounds(16, 420, 300, 18);
  ui::AparenciaRotulo(*LblNorm);
  // This note explains the asterisk of "Composta*", so it is visible only while
  // BitBtn_PesimClick's view shows that column.
  LblNorm->SetVisible(false);

  SDialogResult = new forms::SaveDialog(this);
  SDialogResult->Name = "SDialogResult";
  arquivo_result::PreparaDialogo(*SDialogResult);

  OnShow = std::bind_front(&TFormResult::FormShow, this);
  BitBtn_Pesim->OnClick = std::bind_front(&TFormResult::BitBtn_PesimClick, this);
  BitBtnPadrao->OnClick = std::bind_front(&TFormResult::BitBtnPadraoClick, this);
  BitBtnVoltar->OnClick = std::bind_front(&TFormResult::BitBtnVoltarClick, this);
  BitBtnPesos->OnClick = std::bind_front(&TFormResult::BitBtnPesosClick, this);
  BitBtnBench->OnClick = std::bind_front(&TFormResult::BitBtnBenchClick, this);
  BitBtnAlvos->OnClick = std::bind_front(&TFormResult::BitBtnAlvosClick, this);
  BBtnSalvRes->OnClick = std::bind_front(&TFormResult::BBtnSalvResClick, this);
}

// Builds the grid with its two lasting columns, the DMU names and the standard efficiency. The
// number of rows is not known here; FormShow sets it from the DMU count.
void TFormResult::MontaGrade() {
  StGResult = new forms::StringGrid(this);
  StGResult->Name = "StGResult";
  StGResult->SetBounds(16, 40, 440, 370);
  ui::AparenciaGrade(*StGResult);
  StGResult->DefaultColWidth = 85;
  StGResult->DefaultRowHeight = 24;
  StGResult->SetOptions(forms::kDefaultGridOptions | forms::goColSizing);
  StGResult->TabStop = false;
  StGResult->SetColCount(2);
}

void TFormResult::FormShow(forms::Object*) {
  const engine::Orientacao orientacao = result::OrientacaoAtual(P);
  // This must come before any cell is written: the loop below reads P.EfPadrao, and
  // BitBtn_PesimClick later reads the inverted, composite and normalised vectors without computing
  // them.
  engine::CalculaEficiencias(P, orientacao);

  const int N = P.NumDMU;
  // Row 0 is the heading, so DMU k is in row k and 14 DMUs need 15 rows.
  StGResult->SetRowCount(N + 1);
  StGResult->SetColCount(2);
  StGResult->SetCells(1, 0, kColPadrao);
  for (int k = 1; k <= N; ++k) StGResult->SetCells(0, k, result::NomeDMU(P, k));

  // Both texts must be set before the label below joins them. They stay in P after the show, and
  // the view switches do not change them.
  P.TxtModelo = result::ModeloBCC(P) ? kTxtModeloBCC : kTxtModeloCCR;
  P.TxtOrient = TextoOrientacao(P);

  for (int k = 1; k <= N; ++k) {
    StGResult->SetCells(
        1, k, result::CelulaNumero(P.EfPadrao[k], 4, result::DigitosCelula, P.NumDecimais));
  }
  LblEficiencia->SetCaption(kRotuloPadrao + P.TxtModelo + P.TxtOrient);
  LblNorm->SetVisible(false);
  HabilitaBotoes(/*invertida=*/false);

  TForm_Inicial& principal = *P.Form_Inicial;
  principal.FInvert->SetEnabled(true);
  principal.FPadrao->SetEnabled(false);
  // These four items stay disabled through every view switch; HabilitaBotoes and VistaPadrao touch
  // only the buttons and the two frontier items.
  principal.Modelo->SetEnabled(false);
  principal.Orientacao->SetEnabled(false);
  principal.Avancado1->SetEnabled(false);
  principal.Editor->SetEnabled(false);
}

// Exactly one of the two frontier buttons is enabled at a time. The weights and benchmarks come
// from the standard-frontier LPs, so the detail buttons go with the standard view.
void TFormResult::HabilitaBotoes(bool invertida) {
  BitBtnPadrao->SetEnabled(invertida);
  BitBtn_Pesim->SetEnabled(!invertida);
  BitBtnPesos->SetEnabled(!invertida);
  BitBtnBench->SetEnabled(!invertida);
  BitBtnAlvos->SetEnabled(!invertida);
}

// Reads the model and orientation anew instead of using P.TxtModelo and P.TxtOrient, whose model
// text has the comma.
void TFormResult::RotuloVista(bool invertida) {
  const std::string modelo = result::ModeloBCC(P) ? kModeloVistaBCC : kModeloVistaCCR;
  LblEficiencia->SetCaption((invertida ? kRotuloInvertida : kRotuloPadrao) + modelo +
                            TextoOrientacao(P));
}

void TFormResult::PreencheVistaInvertida(const model::TVetDMU& invertida,
                                         const model::TVetDMU& composta,
                                         const model::TVetDMU* normalizada, int digitos) {
  // Columns 0 and 1 are not written here; they keep the names and standard efficiencies of the
  // last show. A null `normalizada` leaves out column 4, both its heading and its numbers.
  StGResult->SetColCount(normalizada ? 5 : 4);
  StGResult->SetCells(2, 0, kColInvertida);
  StGResult->SetCells(3, 0, kColComposta);
  if (normalizada) StGResult->SetCells(4, 0, kColCompostaNorm);
  const int D = P.NumDecimais;
  for (int k = 1; k <= P.NumDMU; ++k) {
    StGResult->SetCells(2, k, result::CelulaNumero(invertida[k], 4, digitos, D));
    StGResult->SetCells(3, k, result::CelulaNumero(composta[k], 4, digitos, D));
    if (normalizada)
      StGResult->SetCells(4, k, result::CelulaNumero((*normalizada)[k], 4, digitos, D));
  }
}

void TFormResult::BitBtn_PesimClick(forms::Object*) {
  result::VerificaContagens(P);
  HabilitaBotoes(/*invertida=*/true);
  LblNorm->SetVisible(true);

  // The vectors of the last show: nothing is recomputed here.
  PreencheVistaInvertida(P.EfInvertida, P.EfComposta, &P.EfCompostaNorm, result::DigitosCelula);
  RotuloVista(/*invertida=*/true);

  // The detail windows belong to the standard view and may still be open from it. FrmPesos and
  // FrmLambdas fill their grids again when they are next shown.
  P.FormAlvos->Hide();
  P.FrmPesos->Hide();
  P.FrmLambdas->Hide();

  // The menu items follow the buttons: the view on display is the one that cannot be chosen.
  P.Form_Inicial->FInvert->SetEnabled(false);
  P.Form_Inicial->FPadrao->SetEnabled(true);
}

// Computes nothing and writes no cell: the standard column was never overwritten, so cutting the
// grid to two columns is enough to bring the view back. The detail windows are left as they are.
void TFormResult::VistaPadrao() {
  HabilitaBotoes(/*invertida=*/false);
  LblNorm->SetVisible(false);
  RotuloVista(/*invertida=*/false);
  StGResult->SetColCount(2);
  P.Form_Inicial->FInvert->SetEnabled(true);
  P.Form_Inicial->FPadrao->SetEnabled(false);
}

void TFormResult::BitBtnPadraoClick(forms::Object*) { VistaPadrao(); }

// Disables both frontier items, because no results are on display once the window closes. The data
// window is shown last, after the results and detail windows are closed; the next show of this
// window sets the label and the items again.
void TFormResult::BitBtnVoltarClick(forms::Object*) {
  LblEficiencia->SetCaption(kRotuloPadrao);
  P.Form_Inicial->FPadrao->SetEnabled(false);
  P.Form_Inicial->FInvert->SetEnabled(false);
  Close();
  P.FormAlvos->Close();
  P.FrmPesos->Close();
  P.FrmLambdas->Close();
  P.Dados->Show();
}

void TFormResult::BitBtnPesosClick(forms::Object*) { P.FrmPesos->Show(); }

void TFormResult::BitBtnBenchClick(forms::Object*) { P.FrmLambdas->Show(); }

void TFormResult::BitBtnAlvosClick(forms::Object*) { P.FormAlvos->Show(); }

void TFormResult::BBtnSalvResClick(forms::Object*) {
  // The proposed name is set before each dialog, so a name chosen earlier is not offered again.
  SDialogResult->FileName = arquivo_result::NomeProposto;
  // On cancel P.NomeArqRes keeps its former value and nothing is written.
  if (!SDialogResult->Execute()) return;
  P.NomeArqRes = SDialogResult->FileName;
  arquivo_result::SalvaResultados(P, P.NomeArqRes);
}

}  // namespace korv
