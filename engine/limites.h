// The engine refuses any count beyond the program's limits before it touches a
// structure sized by them; the caller lets the error reach the default handler,
// which shows its text.
#pragma once

#include <optional>
#include <string>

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
// The counts check of a problem speaks the dimensions dialog's words.
inline constexpr const char* MsgIndiqueDMUs = "Indique número de DMUs";
inline constexpr const char* MsgIndiqueInputs = "Indique número de inputs";
inline constexpr const char* MsgIndiqueOutputs = "Indique número de outputs";
inline constexpr const char* MsgSomaVariaveis =
    "Número máximo de 20 variáveis, modifique inputs ou outputs";

// Throws ELimiteDEA when N, I, O is negative, N > 150 or I+O > 20.
void VerificaDimensoes(int N, int I, int O);

// VerificaDimensoes on the problem's counts, then NumRestricoes <= 20 and
// NumRestrVirtuais <= 40 (counts of 0 or less mean no rows).
void VerificaLimites(const model::VariaveisDEA& dea);

// The dimensions dialog's message for the first of the counts that lies
// outside the limits of a problem (1..150 DMUs, at least one input and one
// output, at most 20 variables); nullopt when all three are within them.
std::optional<std::string> MensagemLimites(int numDMU, int numInputs, int numOutputs);

// Throws ELimiteDEA with MensagemLimites unless the problem's counts describe a
// problem. Refused counts of the dimensions dialog stay in the program-wide
// variables until the next accepted problem: every run, save and editor checks.
void VerificaProblema(int numDMU, int numInputs, int numOutputs);
void VerificaProblema(const model::VariaveisDEA& dea);

}  // namespace korv::engine
