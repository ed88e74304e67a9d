// Unit RPesos: the window FormRPesos.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormRPesos : public forms::Form {
 public:
  TFormRPesos(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
