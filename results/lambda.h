// Unit lambda: the window FrmLambdas, the benchmarks: the lambda of every DMU
// (column) in the standard-frontier LP of every DMU (row).
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TFrmLambdas : public forms::Form {
 public:
  TFrmLambdas(forms::Application& app, Programa& p);

  forms::StringGrid* StGLambdas;
  forms::BitBtn* BitBtnFechar;

  // Runs when the hidden window is shown: fills the grid from the last run and
  // the data window's model as it is now.
  void FormShow(forms::Object* Sender);
  // Hides the window; no close handler runs.
  void BitBtnFecharClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
