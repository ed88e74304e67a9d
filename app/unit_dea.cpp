/*
 * Builds the dialog that asks for the three counts of a new problem and, once they pass the
 * limits, hands over to the data window. The constructor wires the handlers: Enter moves the focus
 * from field to field and then to the OK button, whose click does all the checking. That click
 * writes the counts into the shared Programa, and the grid is laid out from those stored counts,
 * not from the fields. The data window's grid must therefore exist before OK is accepted.
 */
#include "app/unit_dea.h"

#include <functional>

#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/application.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "program/programa.h"
#include "ui/campos.h"
#include "ui/glifos.h"

namespace korv {
namespace {

constexpr const char* DicaOK = "Clique para ingressar os dados";

}  // namespace

TApres::TApres(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "Apres";
  SetCaption("Entrada de Dados");
  SetBounds(260, 160, 330, 230);
  Color = forms::clCream;
  Font.Name = "Arial";
  Font.Bold = true;
  Font.Color = forms::clNavy;
  FormStyle = forms::fsStayOnTop;
  ShowHint = true;

  StxDMU = CriaRotulo("StxDMU", "Número de DMUs", 24);
  StxInp = CriaRotulo("StxInp", "Número de Inputs", 64);
  StxOut = CriaRotulo("StxOut", "Número de Outputs", 104);
  // The tab orders 0 to 4 run through the three fields and then the two buttons, the same path
  // that Enter follows through the key handlers.
  MskDMU = CriaCampo("MskDMU", "999;1; ", 3,
                     "Digite número total de DMUs (alternativas) da análise", 20, 0);
  MskDMU->OnKeyPress = std::bind_front(&TApres::MskDMUKeyPress, this);
  MskInp =
      CriaCampo("MskInp", "99;1; ", 2, "Digite número de Inputs (critérios de minimização)", 60, 1);
  MskInp->OnKeyPress = std::bind_front(&TApres::MskInpKeyPress, this);
  MskOut = CriaCampo("MskOut", "99;0; ", 2, "Digite número de outputs (critérios de maximização)",
                     100, 2);
  MskOut->OnKeyPress = std::bind_front(&TApres::MskOutKeyPress, this);

  BbtnOK1 = new forms::BitBtn(this);
  BbtnOK1->Name = "BbtnOK1";
  BbtnOK1->SetCaption("&OK");
  BbtnOK1->Hint = DicaOK;
  BbtnOK1->Glyph = DesenhaGlifo(Glifo::Ok);
  BbtnOK1->SetBounds(48, 148, 100, 32);
  BbtnOK1->TabOrder = 3;
  BbtnOK1->OnClick = std::bind_front(&TApres::BbtnOK1Click, this);

  BitBtn1 = new forms::BitBtn(this);
  BitBtn1->Name = "BitBtn1";
  BitBtn1->SetCaption("&Cancelar");
  BitBtn1->Hint = DicaOK;
  BitBtn1->Glyph = DesenhaGlifo(Glifo::Cancela);
  BitBtn1->SetBounds(172, 148, 100, 32);
  BitBtn1->TabOrder = 4;
  BitBtn1->OnClick = std::bind_front(&TApres::BitBtn1Click, this);

  OnShow = std::bind_front(&TApres::FormShow, this);
  OnClose = std::bind_front(&TApres::FormClose, this);
}

forms::StaticText* TApres::CriaRotulo(const char* nome, const char* texto, int top) {
  auto* rotulo = new forms::StaticText(this);
  rotulo->Name = nome;
  rotulo->SetCaption(texto);
  rotulo->SetBounds(24, top, 150, 18);
  return rotulo;
}

forms::MaskEdit* TApres::CriaCampo(const char* nome, const char* mascara, int maximo,
                                   const char* dica, int top, int tabOrder) {
  auto* campo = new forms::MaskEdit(this);
  campo->Name = nome;
  campo->SetEditMask(mascara);
  campo->SetMaxLength(maximo);
  campo->Hint = dica;
  campo->SetBounds(200, top, 60, 24);
  campo->TabOrder = tabOrder;
  return campo;
}

void TApres::FormShow(forms::Object*) {
  MskDMU->SetText("");
  MskInp->SetText("");
  MskOut->SetText("");
  MskDMU->SetFocus();
}

// Clearing the fields here loses nothing on the accepted path, because BbtnOK1Click has already
// copied the counts into P before it calls Close.
void TApres::FormClose(forms::Object*, forms::CloseAction&) {
  MskDMU->SetText("");
  MskInp->SetText("");
  MskOut->SetText("");
}

void TApres::BitBtn1Click(forms::Object*) { Close(); }

void TApres::MskDMUKeyPress(forms::Object*, char& Key) {
  if (Key == forms::keys::Enter) MskInp->SetFocus();
}

void TApres::MskInpKeyPress(forms::Object*, char& Key) {
  if (Key == forms::keys::Enter) MskOut->SetFocus();
}

void TApres::MskOutKeyPress(forms::Object*, char& Key) {
  if (Key == forms::keys::Enter) BbtnOK1->SetFocus();
}

// Returns normally, so the caller goes on to its next check. When several counts are refused, the
// focus ends on the field of the last refusal.
void TApres::Recusa(const char* mensagem, forms::MaskEdit& campo) {
  P.Application.ShowMessage(mensagem);
  campo.SetFocus();
}

// Each count is stored as soon as it is read, accepted or not; every check
// that fails shows its message, in this order.
void TApres::BbtnOK1Click(forms::Object*) {
  P.NumDMU = ContagemDoCampo(*MskDMU);
  if (P.NumDMU > model::MaxDMU) Recusa(engine::MsgMaxDMU, *MskDMU);
  if (P.NumDMU == 0) Recusa(engine::MsgIndiqueDMUs, *MskDMU);

  P.NumInputs = ContagemDoCampo(*MskInp);
  if (P.NumInputs > model::MaxVariaveis) Recusa(engine::MsgMaxVariaveis, *MskInp);
  if (P.NumInputs == 0) Recusa(engine::MsgIndiqueInputs, *MskInp);

  P.NumOutputs = ContagemDoCampo(*MskOut);
  // At most one message comes from this chain, and the order of the tests decides which. With too
  // many inputs and 0 outputs, the sum is already over the limit, so the sum message appears and
  // the one asking for outputs does not.
  if (P.NumOutputs > model::MaxVariaveis) {
    Recusa(engine::MsgMaxVariaveis, *MskOut);
  } else if (P.NumInputs + P.NumOutputs > model::MaxVariaveis) {
    Recusa(engine::MsgSomaVariaveis, *MskInp);
  } else if (P.NumOutputs == 0) {
    Recusa(engine::MsgIndiqueOutputs, *MskOut);
  }

  // The refusals above leave no flag behind, so the stored counts are tested again as a whole
  // before anything of the current problem is replaced.
  if (!ContagensAceitas()) return;
  // Makes a later run take its values from the grid, through LeValoresDigitados, instead of using
  // MatDados as loaded.
  P.DadosDeArquivo = false;
  P.EscalaPadrao = {};  // no run of the new problem has scaled anything
  PreparaGrade();
  P.Dados->Show();
  Close();
  P.Dados->StgDados->SetFocus();
}

bool TApres::ContagensAceitas() const {
  return !engine::MensagemLimites(P.NumDMU, P.NumInputs, P.NumOutputs);
}

// The grid is resized, not emptied: cells outside the new size keep their
// texts and are not shown.
void TApres::PreparaGrade() {
  const int N = P.NumDMU;
  const int I = P.NumInputs;
  const int O = P.NumOutputs;
  forms::StringGrid& grade = *P.Dados->StgDados;
  // The extra row and column hold the headings. With 5 DMUs, 2 inputs and 1 output the grid
  // becomes 6 rows by 4 columns, and column 3 is headed Output_1, since 3 - 2 = 1.
  grade.SetRowCount(N + 1);
  grade.SetColCount(I + O + 1);
  grade.Font.Color = forms::clNavy;
  grade.SetCells(0, 0, "   DMUs");
  for (int j = 1; j <= I; ++j) grade.SetCells(j, 0, "  Input_" + rtl::IntToStr(j) + " ");
  for (int j = I + 1; j <= I + O; ++j) {
    grade.SetCells(j, 0, "  Output_" + rtl::IntToStr(j - I) + " ");
  }
  for (int i = 1; i <= N; ++i) grade.SetCells(0, i, "  DMU_" + rtl::IntToStr(i) + " ");
  // Overwrites each value cell inside the new size, so no text of an earlier problem shows up
  // under the new headings.
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= I + O; ++j) grade.SetCells(j, i, "  ");
  }
}

}  // namespace korv
