// Unit Virtuais: the virtual-limits window FormVirtual. For every variable a
// lower and an upper limit, in whole percent, on its share of the evaluated
// DMU's virtual input (or output); "&Ok" stores them as fractions in
// LimVirtuais and counts the limits in force in NumRestrVirtuais.
#pragma once

#include <string>

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

// The cell mask of the limits: two optional digits and a literal "%".
inline constexpr const char* MascaraLimite = "99\\%";

// A limit typed in a cell, as a fraction: the text without leading and
// trailing blanks and control characters, its first four characters, the first
// "%" among them deleted, converted in the locale's number format (0 when
// empty or not a number), divided by 100.
double LimiteDaCelula(const std::string& texto);

// The refusal of an inconsistent pair: "Restrição <j> não consistente".
std::string MsgRestricaoInconsistente(int variavel);

class TFormVirtual : public forms::Form {
 public:
  TFormVirtual(forms::Application& app, Programa& p);

  forms::StringGrid* StrGVirtual;
  forms::BitBtn* BitBtnCanc;  // "Cancela&r"
  forms::BitBtn* BitBtnOk;    // "&Ok"

  void FormShow(forms::Object* Sender);
  void StrGVirtualSelectCell(forms::Object* Sender, int ACol, int ARow, bool& CanSelect);
  void StrGVirtualGetEditMask(forms::Object* Sender, int ACol, int ARow, std::string& Value);
  void BitBtnOkClick(forms::Object* Sender);
  void BitBtnCancClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
