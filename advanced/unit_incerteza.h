// Unit UnitIncerteza: the window FormIncerteza.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormIncerteza : public forms::Form {
 public:
  TFormIncerteza(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
