// Unit Inicio: the window FormIntro.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormIntro : public forms::Form {
 public:
  TFormIntro(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
