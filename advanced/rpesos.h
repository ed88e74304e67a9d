// Unit RPesos: the restriction-coefficient window FormRPesos. One grid row per
// assurance-region row, one column per variable weight; "&Ok " stores the
// typed coefficients, negated, in MatRestr.
#pragma once

#include <string>

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

// The value of a typed cell: the text without leading and trailing blanks and
// control characters, in the locale's number format; 0 when it is empty or
// not a number.
double CoeficienteDigitado(const std::string& texto);

class TFormRPesos : public forms::Form {
 public:
  TFormRPesos(forms::Application& app, Programa& p);

  forms::StringGrid* StGRPesos;
  forms::BitBtn* BitBtnCalc;    // "&Ok "
  forms::BitBtn* BitBtnCancel;  // "Cancela&r"

  void FormShow(forms::Object* Sender);
  void StGRPesosSelectCell(forms::Object* Sender, int ACol, int ARow, bool& CanSelect);
  void StGRPesosKeyPress(forms::Object* Sender, char& Key);
  void BitBtnCalcClick(forms::Object* Sender);
  void BitBtnCancelClick(forms::Object* Sender);

 private:
  // The number of variables the grid is laid out for (its last two columns
  // hold the " >= " and " 0 " texts).
  int VariaveisDaGrade() const;
  void MoveComEnter();

  Programa& P;
};

}  // namespace korv
