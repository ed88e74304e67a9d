// Unit Editor: the window FormEditor.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFormEditor : public forms::Form {
 public:
  TFormEditor(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
