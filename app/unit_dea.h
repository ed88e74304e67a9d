// Unit UnitDEA: the window Apres.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TApres : public forms::Form {
 public:
  TApres(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
