// Unit UnitIncerteza: the uncertainty window FormIncerteza. Its "&OK " lays
// out the fuzzy data window's grid from the data grid and shows that window.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/radio_group.h"

namespace korv {

struct Programa;

class TFormIncerteza : public forms::Form {
 public:
  TFormIncerteza(forms::Application& app, Programa& p);

  forms::RadioGroup* RGrIncert;  // one item, "Fuzzy - DEA"; nothing reads it
  forms::ComboBox* CombOpcao;    // what the existing data stand for
  forms::BitBtn* BitBtnOKMult;   // "&OK "
  forms::BitBtn* BitBtnCancel;   // "Cancela&r"

  void BitBtnOKMultClick(forms::Object* Sender);
  void BitBtnCancelClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
