// Unit UnitFMulticriterio: the window Frm_Matriz_Multicriterio.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFrm_Matriz_Multicriterio : public forms::Form {
 public:
  TFrm_Matriz_Multicriterio(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
