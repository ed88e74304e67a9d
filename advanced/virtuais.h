// Unit Virtuais: the window FormVirtual.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormVirtual : public forms::Form {
 public:
  TFormVirtual(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
