// Unit UnitMulticriterio: the window Form_Multi.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"
#include "platform/forms/mask_edit.h"

namespace korv {

class TForm_Multi : public forms::Form {
 public:
  TForm_Multi(forms::Application& app, Programa& p);

  forms::MaskEdit* ME_Alternativas;
  forms::MaskEdit* ME_criterio;

 private:
  Programa& P;
};

}  // namespace korv
