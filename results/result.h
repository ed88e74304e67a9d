// Unit Result: the window FormResult.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormResult : public forms::Form {
 public:
  TFormResult(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
