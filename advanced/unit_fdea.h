// Unit UnitFDea: the window FormFuzzy.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormFuzzy : public forms::Form {
 public:
  TFormFuzzy(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
