/*
 * Builds the fuzzy DEA window and checks that the pessimistic and optimistic limits typed in its
 * grid are in the right order. Each variable takes two neighbouring grid columns, pessimistic then
 * optimistic, with inputs before outputs. The OK button runs VerificaLimites, which closes the
 * windows involved and records its verdict in the shared LimitesOk flag; the handler then reports
 * a failure and shows this window again. The constructor leaves the grid's size alone, and the
 * check takes its bounds from whatever size the grid has.
 */
#include "advanced/unit_fdea.h"

#include <algorithm>
#include <functional>

#include "advanced/avanzados.h"
#include "advanced/unit_incerteza.h"
#include "app/unit_dados.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/rtl/convert.h"
#include "program/programa.h"

namespace korv {

namespace {

// A fuzzy cell is read by the locale's own conversion: a text that is not a
// number there (empty, or a fraction with the other decimal mark) counts as 0.
double ValorFuzzy(const std::string& texto) {
  double valor = 0.0;
  // The explicit 0.0 makes the result independent of what a failed conversion leaves in valor.
  return rtl::TryStrToFloat(rtl::Trim(texto), valor) ? valor : 0.0;
}

}  // namespace

// Returns the same verdict it leaves in P.LimitesOk, stopping at the first bad pair. The three
// windows are closed whatever the outcome, so a caller that wants one open must show it again. A
// grid with only its title row passes.
bool VerificaLimites(Programa& P) {
  P.FormFuzzy->Close();
  P.FormIncerteza->Close();
  P.Dados->Close();

  P.LimitesOk = true;
  const forms::StringGrid& grade = *P.FormFuzzy->StgFDEa;
  const int n = grade.RowCount() - 1;
  // Only the pairs the grid is laid out for: cells beyond its size may still
  // hold the texts of an earlier, larger problem.
  const VariaveisDoProblema problema = ContagensDoProblema(P);
  // Column 0 is outside the pairs, so 7 columns give (7 - 1) / 2 = 3 pairs; integer division drops
  // a column without a partner. The smaller count wins when the grid and the problem differ.
  const int v = std::min(problema.Total(), (grade.ColCount() - 1) / 2);
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= v; ++k) {
      // Pair k sits in columns 2k - 1 and 2k: variable 2 is read from columns 3 and 4.
      const double pessimista = ValorFuzzy(grade.Cells(2 * k - 1, i));
      const double otimista = ValorFuzzy(grade.Cells(2 * k, i));
      const bool entrada = k <= problema.Inputs;
      // Less input is better and more output is better, so the order flips between them.
      // Pessimistic 5 with optimistic 3 passes for an input and fails for an output; equal values
      // pass for both. An empty cell takes part as 0.
      if (entrada ? otimista > pessimista : pessimista > otimista) {
        P.LimitesOk = false;
        return false;
      }
    }
  }
  return true;
}

TFormFuzzy::TFormFuzzy(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormFuzzy";
  SetCaption("Fuzzy - DEA");
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 160;
  Top = 100;
  ClientWidth = 640;
  ClientHeight = 380;

  StgFDEa = new forms::StringGrid(this);
  StgFDEa->Name = "StgFDEa";
  StgFDEa->SetBounds(8, 8, 470, 310);
  StgFDEa->DefaultColWidth = 75;
  StgFDEa->FixedColor = forms::clMoneyGreen;
  StgFDEa->Font.Color = forms::clNavy;
  StgFDEa->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                      forms::goHorzLine | forms::goRangeSelect | forms::goEditing | forms::goTabs);

  lblModelo = new forms::Label(this);
  lblModelo->Name = "lblModelo";
  lblModelo->SetCaption("Modelo");
  lblModelo->SetBounds(494, 16, 130, 18);

  CBoxModelo = new forms::ComboBox(this);
  CBoxModelo->Name = "CBoxModelo";
  // The list style allows no free text, so the choice is one of the indexes set by the order of
  // the items: 0 for CCR, 1 for BCC.
  CBoxModelo->Style = forms::csDropDownList;
  CBoxModelo->Items.Add("CCR (CRS)");
  CBoxModelo->Items.Add("BCC (VRS)");
  CBoxModelo->SetItemIndex(0);
  CBoxModelo->SetBounds(494, 36, 130, 24);

  LblOrient = new forms::Label(this);
  LblOrient->Name = "LblOrient";
  LblOrient->SetCaption("Orientação");
  LblOrient->SetBounds(494, 76, 130, 18);

  CBoxOrient = new forms::ComboBox(this);
  CBoxOrient->Name = "CBoxOrient";
  CBoxOrient->Style = forms::csDropDownList;
  CBoxOrient->Items.Add("Input");
  CBoxOrient->Items.Add("Output");
  CBoxOrient->SetItemIndex(0);
  CBoxOrient->SetBounds(494, 96, 130, 24);

  BitBtnOK = new forms::BitBtn(this);
  BitBtnOK->Name = "BitBtnOK";
  BitBtnOK->SetCaption("&OK");
  BitBtnOK->SetBounds(60, 334, 110, 32);

  BitBtnCancel = new forms::BitBtn(this);
  BitBtnCancel->Name = "BitBtnCancel";
  BitBtnCancel->SetCaption("Cancela&r");
  BitBtnCancel->SetBounds(190, 334, 110, 32);

  btMulticriterio = new forms::BitBtn(this);
  btMulticriterio->Name = "btMulticriterio";
  btMulticriterio->SetCaption("Multicritério");
  btMulticriterio->SetBounds(320, 334, 110, 32);

  BitBtnOK->OnClick = std::bind_front(&TFormFuzzy::BitBtnOKClick, this);
  BitBtnCancel->OnClick = std::bind_front(&TFormFuzzy::BitBtnCancelClick, this);
  btMulticriterio->OnClick = std::bind_front(&TFormFuzzy::btMulticriterioClick, this);
}

void TFormFuzzy::BitBtnOKClick(forms::Object*) {
  if (!VerificaLimites(P)) P.Application.ShowMessage(MsgLimitesFuzzy);
  // VerificaLimites closed this window, so it is shown again after success and failure alike, once
  // the message has been given.
  Show();
}

void TFormFuzzy::BitBtnCancelClick(forms::Object*) { Close(); }

void TFormFuzzy::btMulticriterioClick(forms::Object*) {
  P.Form_Multi->Show();
  Close();
}

}  // namespace korv
