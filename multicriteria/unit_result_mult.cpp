/*
 * Builds a two-column grid that another window fills, with an OK button that only hides the form,
 * so the same object can be filled and shown again.
 */
#include "multicriteria/unit_result_mult.h"

#include <functional>

#include "program/programa.h"
#include "ui/glifos.h"

namespace korv {

// The window reads no program state: the matrix window fills it.
TfmResultBorda::TfmResultBorda(forms::Application& app, Programa&) : Form(app) {
  Name = "fmResultBorda";
  SetCaption("Resultados Borda!");
  SetBounds(240, 150, 224, 400);
  Color = forms::clCream;

  sgResult = new forms::StringGrid(this);
  sgResult->Name = "sgResult";
  sgResult->SetBounds(8, 8, 200, 296);
  // Only the column count is fixed here; MostraBorda sets the row count each time to match the
  // matrix, heading row included.
  sgResult->SetColCount(2);
  sgResult->DefaultColWidth = 90;
  sgResult->FixedColor = forms::clMoneyGreen;
  sgResult->Font.Color = forms::clNavy;
  sgResult->TabOrder = 0;

  btOk = new forms::BitBtn(this);
  btOk->Name = "btOk";
  btOk->SetCaption("&Ok");
  btOk->Glyph = DesenhaGlifo(Glifo::Ok);
  btOk->SetBounds(58, 316, 100, 32);
  btOk->TabOrder = 1;
  btOk->OnClick = std::bind_front(&TfmResultBorda::btOkClick, this);
}

void TfmResultBorda::btOkClick(forms::Object*) { Hide(); }

}  // namespace korv
