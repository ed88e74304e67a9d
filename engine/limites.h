// The engine refuses any count beyond the program's limits before it touches a
// structure sized by them; the caller lets the error reach the default handler,
// which shows its text.
#pragma once

#include "model/dea_state.h"
#include "platform/rtl/errors.h"

namespace korv::engine {

// A count above the limits (150 DMUs, 20 variables, 20 restriction rows, 40
// virtual-weight rows) or below 0. Its text is the one shown to the user.
class ELimiteDEA : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// Texts of ELimiteDEA.
inline constexpr const char* MsgMaxDMU = "Número máximo de 150 DMUs";
inline constexpr const char* MsgMaxVariaveis = "Número máximo de 20 variáveis";
inline constexpr const char* MsgMaxRestricoes = "Número máximo de 20 restrições";
inline constexpr const char* MsgMaxVirtuais = "Número máximo de 40 restrições virtuais";
inline constexpr const char* MsgDimensoes = "Dimensões do problema inválidas";

// Throws ELimiteDEA when N, I, O is negative, N > 150 or I+O > 20.
void VerificaDimensoes(int N, int I, int O);

// VerificaDimensoes on the problem's counts, then NumRestricoes <= 20 and
// NumRestrVirtuais <= 40 (counts of 0 or less mean no rows).
void VerificaLimites(const model::VariaveisDEA& dea);

}  // namespace korv::engine
