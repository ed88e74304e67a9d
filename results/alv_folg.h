// Unit Alv_Folg: the window FormAlvos, per DMU and variable the value, the
// slack and the target of the standard-frontier run.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TFormAlvos : public forms::Form {
 public:
  TFormAlvos(forms::Application& app, Programa& p);

  forms::StringGrid* StGAlv_Folg;
  forms::BitBtn* BitBtnFechar;

  // Runs when the hidden window is shown: fills the grid from the last run and
  // the data window's model and orientation as they are now.
  void FormShow(forms::Object* Sender);
  // Hides the window; no close handler runs.
  void BitBtnFecharClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
