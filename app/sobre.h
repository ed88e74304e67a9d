// Unit sobre: the window FormSobre.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormSobre : public forms::Form {
 public:
  TFormSobre(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
