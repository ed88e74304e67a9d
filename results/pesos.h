// Unit Pesos: the window FrmPesos.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFrmPesos : public forms::Form {
 public:
  TFrmPesos(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
