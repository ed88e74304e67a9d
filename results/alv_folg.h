// Unit Alv_Folg: the window FormAlvos.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormAlvos : public forms::Form {
 public:
  TFormAlvos(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
