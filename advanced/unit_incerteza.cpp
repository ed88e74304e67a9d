/*
 * Builds the uncertainty window and, on its OK, lays out the grid of the fuzzy data window. That
 * grid has a heading row, a column of DMU names and two columns per variable, the pessimistic one
 * before the optimistic one. The counts, names and values are read at the click, so the layout
 * follows the problem as it then stands. Cancel closes the window and leaves the fuzzy grid alone.
 */
#include "advanced/unit_incerteza.h"

#include <algorithm>
#include <functional>

#include "advanced/avanzados.h"
#include "advanced/unit_fdea.h"
#include "app/unit_dados.h"
#include "platform/forms/string_grid.h"
#include "program/programa.h"

namespace korv {

namespace {
// Items of CombOpcao: where the values of the data grid go.
constexpr int DadosNoPontoOtimista = 0;
// The third item needs no constant: an index other than these two copies nothing.
constexpr int DadosNoPontoPessimista = 1;
}  // namespace

TFormIncerteza::TFormIncerteza(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormIncerteza";
  SetCaption("Incertezas");
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 220;
  Top = 140;
  ClientWidth = 420;
  ClientHeight = 210;

  RGrIncert = new forms::RadioGroup(this);
  RGrIncert->Name = "RGrIncert";
  RGrIncert->SetCaption("Incertezas");
  RGrIncert->Items.Add("Fuzzy - DEA");
  RGrIncert->SetItemIndex(0);
  RGrIncert->SetBounds(12, 12, 396, 56);

  CombOpcao = new forms::ComboBox(this);
  CombOpcao->Name = "CombOpcao";
  CombOpcao->Style = forms::csDropDownList;
  CombOpcao->Items.Add("Dados existentes correspondem ao ponto otimista");
  CombOpcao->Items.Add("Dados existentes correspondem ao ponto pessimista");
  CombOpcao->Items.Add("Não usar dados existentes");
  CombOpcao->SetItemIndex(DadosNoPontoOtimista);
  CombOpcao->SetBounds(12, 84, 396, 24);

  BitBtnOKMult = new forms::BitBtn(this);
  BitBtnOKMult->Name = "BitBtnOKMult";
  BitBtnOKMult->SetCaption("&OK ");
  BitBtnOKMult->SetBounds(90, 150, 100, 32);

  BitBtnCancel = new forms::BitBtn(this);
  BitBtnCancel->Name = "BitBtnCancel";
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->SetBounds(230, 150, 100, 32);

  BitBtnOKMult->OnClick = std::bind_front(&TFormIncerteza::BitBtnOKMultClick, this);
  BitBtnCancel->OnClick = std::bind_front(&TFormIncerteza::BitBtnCancelClick, this);
}

void TFormIncerteza::BitBtnOKMultClick(forms::Object*) {
  // The fuzzy grid pairs the variables of the problem the data grid shows.
  const int n = std::max(P.NumDMU, 0);
  // Counts below zero are taken as zero; the grid then keeps just its heading row and name column.
  const int v = std::max(ContagensDoProblema(P).Total(), 0);
  forms::StringGrid& fuzzy = *P.FormFuzzy->StgFDEa;
  const TDados& dados = *P.Dados;

  // With 3 DMUs and 2 variables this gives 4 rows and 5 columns. The cells are cleared before
  // filling, so that no value of an earlier layout stays behind in a column that is not written
  // below.
  fuzzy.SetRowCount(n + 1);
  fuzzy.SetColCount(2 * v + 1);
  fuzzy.ClearCells();
  for (int k = 1; k <= v; ++k) {
    fuzzy.SetCells(2 * k - 1, 0, dados.NomeColuna(k) + "Pes");
    fuzzy.SetCells(2 * k, 0, dados.NomeColuna(k) + "Ot");
  }
  for (int i = 1; i <= n; ++i) fuzzy.SetCells(0, i, dados.NomeDMU(i));

  const int opcao = CombOpcao->ItemIndex();
  if (opcao == DadosNoPontoOtimista || opcao == DadosNoPontoPessimista) {
    const int desvio = opcao == DadosNoPontoOtimista ? 0 : 1;  // Ot in 2k, Pes in 2k-1
    for (int i = 1; i <= n; ++i) {
      // The text is copied as it stands, without conversion. Variable 3 goes to column 6 as the
      // optimistic value or to column 5 as the pessimistic one.
      for (int k = 1; k <= v; ++k) fuzzy.SetCells(2 * k - desvio, i, dados.TextoValor(k, i));
    }
  }
  // This window is not closed here; VerificaLimites closes it together with the fuzzy window.
  P.FormFuzzy->Show();
}

void TFormIncerteza::BitBtnCancelClick(forms::Object*) { Close(); }

}  // namespace korv
