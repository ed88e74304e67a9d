/*
 * Lets the user rename the DMUs and variables of the current problem in two lists. The lists are
 * filled from the data grid each time the window is shown and are written back only by OK, so
 * edits that are cancelled never reach the grid. Filling and writing back both restore the full
 * problem first, which keeps row k of the variable list matched to column k of the data grid.
 * Enter leads down the DMU list, then down the variable list, then to the OK button.
 */
#include "app/editor.h"

#include <algorithm>
#include <functional>
#include <string>

#include "advanced/problema_completo.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/rtl/convert.h"
#include "program/programa.h"
#include "ui/glifos.h"

namespace korv {
namespace {

// Row 0 holds the heading, so item k of a list stands in row k and the loops start at 1.
constexpr int LinhaTitulo = 0;

// The rows a list can copy back: those it shows, and no more than the count.
int LinhasDeCopia(int contagem, const forms::StringGrid& lista) {
  // For a list of 6 rows, which shows 5 names, a count of 8 gives 5, a count of 3 gives 3 and a
  // negative count gives 0. The list must have at least its heading row, since std::clamp needs an
  // upper bound not below the lower one; FormShow sees to that.
  return std::clamp(contagem, 0, lista.RowCount() - 1);
}

}  // namespace

// The restore comes before the check, so that the counts checked are those of the full problem. If
// the check throws, the window is not shown.
void MostraEditor(Programa& p) {
  RestauraProblemaCompleto(p);
  engine::VerificaProblema(p);
  p.FormEditor->Show();
}

TFormEditor::TFormEditor(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormEditor";
  SetCaption("Editor");
  SetBounds(200, 120, 460, 420);
  Color = forms::clCream;
  Font.Name = "Verdana";
  FormStyle = forms::fsStayOnTop;

  LblDMU = new forms::Label(this);
  LblDMU->Name = "LblDMU";
  LblDMU->SetCaption("DMUs");
  LblDMU->SetBounds(16, 8, 200, 18);
  StGDMUs = CriaLista("StGDMUs", 16);
  StGDMUs->TabOrder = 0;
  StGDMUs->OnKeyPress = std::bind_front(&TFormEditor::StGDMUsKeyPress, this);

  LblVars = new forms::Label(this);
  LblVars->Name = "LblVars";
  LblVars->SetCaption("Variáveis");
  LblVars->SetBounds(236, 8, 200, 18);
  StGVars = CriaLista("StGVars", 236);
  StGVars->TabOrder = 1;
  StGVars->OnKeyPress = std::bind_front(&TFormEditor::StGVarsKeyPress, this);

  BitBtnOK = new forms::BitBtn(this);
  BitBtnOK->Name = "BitBtnOK";
  BitBtnOK->SetCaption("&OK");
  BitBtnOK->Glyph = DesenhaGlifo(Glifo::Ok);
  BitBtnOK->SetBounds(116, 340, 100, 32);
  BitBtnOK->TabOrder = 2;
  BitBtnOK->OnClick = std::bind_front(&TFormEditor::BitBtnOKClick, this);

  BitBtnCancel = new forms::BitBtn(this);
  BitBtnCancel->Name = "BitBtnCancel";
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->Glyph = DesenhaGlifo(Glifo::Cancela);
  BitBtnCancel->SetBounds(236, 340, 100, 32);
  BitBtnCancel->TabOrder = 3;
  BitBtnCancel->OnClick = std::bind_front(&TFormEditor::BitBtnCancelClick, this);

  // The lists are filled on show and not here, so each opening starts from the current names and
  // drops edits left from a cancelled one.
  OnShow = std::bind_front(&TFormEditor::FormShow, this);
}

// Creates one of the two lists: column 0 for the row's label, column 1 for the name to edit. Both
// share the same look and options and differ only in name and left edge.
forms::StringGrid* TFormEditor::CriaLista(const char* nome, int left) {
  auto* lista = new forms::StringGrid(this);
  lista->Name = nome;
  lista->SetBounds(left, 28, 204, 300);
  lista->SetColCount(2);
  lista->DefaultColWidth = 95;
  lista->FixedColor = forms::clMoneyGreen;
  lista->Font.Color = forms::clNavy;
  lista->SetOptions(forms::kDefaultGridOptions | forms::goColSizing | forms::goEditing);
  return lista;
}

// Fills both lists from the data grid, for the counts of the problem (never
// beyond the limits).
void TFormEditor::FormShow(forms::Object*) {
  RestauraProblemaCompleto(P);
  const int dmus = std::clamp(P.NumDMU, 0, model::MaxDMU);
  const int inputs = std::clamp(P.NumInputs, 0, model::MaxVariaveis);
  // Inputs are limited first and outputs get the room that is left, so the sum stays within
  // MaxVariaveis. The upper bound cannot be negative, because inputs is already at most
  // MaxVariaveis.
  const int outputs = std::clamp(P.NumOutputs, 0, model::MaxVariaveis - inputs);
  const TDados& dados = *P.Dados;

  StGDMUs->SetRowCount(dmus + 1);
  StGDMUs->SetCells(1, LinhaTitulo, "  Nome");
  for (int k = 1; k <= dmus; ++k) StGDMUs->SetCells(0, k, " DMU " + rtl::IntToStr(k));
  for (int k = 1; k <= dmus; ++k) StGDMUs->SetCells(1, k, dados.NomeDMU(k));

  StGVars->SetRowCount(inputs + outputs + 1);
  StGVars->SetCells(1, LinhaTitulo, "   Nome");
  for (int k = 1; k <= inputs + outputs; ++k) {
    // Outputs are numbered from 1 again: with 2 inputs, row 3 is labelled Output 1.
    const std::string rotulo =
        k <= inputs ? "  Input " + rtl::IntToStr(k) : "  Output " + rtl::IntToStr(k - inputs);
    StGVars->SetCells(0, k, rotulo);
    StGVars->SetCells(1, k, dados.NomeColuna(k));
  }
}

// Names go back exactly as they stand, by the counts of this moment; a list
// never writes rows it does not show (the problem may have changed meanwhile).
void TFormEditor::BitBtnOKClick(forms::Object*) {
  RestauraProblemaCompleto(P);
  forms::StringGrid& dados = *P.Dados->StgDados;
  const int dmus = LinhasDeCopia(P.NumDMU, *StGDMUs);
  // SetCells takes the column first. DMU names go down column 0 of the data grid, and variable
  // names go along its row 0.
  for (int k = 1; k <= dmus; ++k) dados.SetCells(0, k, StGDMUs->Cells(1, k));
  const int variaveis = LinhasDeCopia(P.NumInputs + P.NumOutputs, *StGVars);
  for (int k = 1; k <= variaveis; ++k) dados.SetCells(k, 0, StGVars->Cells(1, k));
  Close();
}

void TFormEditor::BitBtnCancelClick(forms::Object*) { Close(); }

void TFormEditor::StGDMUsKeyPress(forms::Object*, char& Key) {
  TeclaNaLista(*StGDMUs, *StGVars, Key);
}

void TFormEditor::StGVarsKeyPress(forms::Object*, char& Key) {
  TeclaNaLista(*StGVars, *BitBtnOK, Key);
}

// Shared key handling of both lists; `proximo` is the control that takes the focus after the last
// row. Keys other than space and Enter pass through unchanged.
void TFormEditor::TeclaNaLista(forms::StringGrid& lista, forms::Control& proximo, char& Key) {
  if (Key == forms::keys::Space) {
    // Key is a reference, so zeroing it drops the typed space. A blank inside a name would end
    // that name when a saved data file is read again.
    Key = 0;
  } else if (Key == forms::keys::Enter) {
    // The last row is RowCount - 1: with 5 names there are 6 rows, and Enter in row 5 leaves the
    // list while Enter in row 4 moves to the name in row 5.
    if (lista.Row() != lista.RowCount() - 1) {
      lista.MoveTo(1, lista.Row() + 1);
    } else {
      proximo.SetFocus();
    }
  }
}

}  // namespace korv
