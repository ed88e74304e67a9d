// Unit AvCruz: the window FormAvCruz.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormAvCruz : public forms::Form {
 public:
  TFormAvCruz(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
