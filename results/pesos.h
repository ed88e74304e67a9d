// Unit Pesos: the window FrmPesos, the weights that each DMU gives its
// variables in its standard-frontier LP (for BCC also the free variable).
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TFrmPesos : public forms::Form {
 public:
  TFrmPesos(forms::Application& app, Programa& p);

  forms::StringGrid* StGPesos;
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
