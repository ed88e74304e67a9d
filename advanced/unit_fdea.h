// Unit UnitFDea: the fuzzy data window FormFuzzy, with a pessimistic and an
// optimistic value per DMU and variable, and the check that the two are in
// order (VerificaLimites, result in LimitesOk).
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

inline constexpr const char* MsgLimitesFuzzy = "Limites pessimistas maiores que limites otimistas";

// Closes the fuzzy, uncertainty and data windows, then sets LimitesOk to
// whether every pair of the fuzzy grid is in order: for an input the
// optimistic value is not above the pessimistic one, for an output the
// pessimistic not above the optimistic. Empty or non-numeric cells count as 0.
// Returns LimitesOk.
bool VerificaLimites(Programa& P);

class TFormFuzzy : public forms::Form {
 public:
  TFormFuzzy(forms::Application& app, Programa& p);

  forms::StringGrid* StgFDEa;
  forms::Label* lblModelo;
  forms::ComboBox* CBoxModelo;  // nothing reads it
  forms::Label* LblOrient;
  forms::ComboBox* CBoxOrient;     // nothing reads it
  forms::BitBtn* BitBtnOK;         // "&OK"
  forms::BitBtn* BitBtnCancel;     // "Cancela&r"
  forms::BitBtn* btMulticriterio;  // "Multicritério"

  void BitBtnOKClick(forms::Object* Sender);
  void BitBtnCancelClick(forms::Object* Sender);
  void btMulticriterioClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
