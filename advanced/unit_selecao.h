// Unit UnitSelecao: the window FormSelecao.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"
#include "platform/forms/edit.h"

namespace korv {

class TFormSelecao : public forms::Form {
 public:
  TFormSelecao(forms::Application& app, Programa& p);

  forms::Edit* edtmodelo;
  forms::Edit* edtorientacao;

 private:
  Programa& P;
};

}  // namespace korv
