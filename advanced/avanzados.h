// Unit Avanzados: the window FormAvanz.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"
#include "platform/forms/radio_group.h"

namespace korv {

class TFormAvanz : public forms::Form {
 public:
  TFormAvanz(forms::Application& app, Programa& p);

  forms::RadioGroup* RGTipoRest;  // 0 "Região de Segurança", 1 "Virtuais"
  forms::RadioGroup* RGrNorm;     // 0 "Não", 1 "Sim"

 private:
  Programa& P;
};

}  // namespace korv
