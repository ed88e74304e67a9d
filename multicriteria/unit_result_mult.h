// Unit UnitResultMult: the window fmResultBorda.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TfmResultBorda : public forms::Form {
 public:
  TfmResultBorda(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
