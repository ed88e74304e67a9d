// Unit UnitResultMult: the results window fmResultBorda of the multicriteria
// ranking, one row per alternative with its total of reverse Borda scores.
// The matrix window fills it (TFrm_Matriz_Multicriterio::MostraBorda).
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TfmResultBorda : public forms::Form {
 public:
  TfmResultBorda(forms::Application& app, Programa& p);

  forms::StringGrid* sgResult;  // column 0 the alternatives, column 1 "TOTAL"
  forms::BitBtn* btOk;

  void btOkClick(forms::Object* Sender);
};

}  // namespace korv
