// Unit lambda: the window FrmLambdas.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFrmLambdas : public forms::Form {
 public:
  TFrmLambdas(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
