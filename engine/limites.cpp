/*
 * Range checks on a problem's counts that stop at the first one broken: the Verifica functions
 * throw ELimiteDEA, and MensagemLimites only picks the text, which VerificaProblema throws.
 */
#include "engine/limites.h"

namespace korv::engine {

void VerificaDimensoes(int N, int I, int O) {
  // Zero passes here, unlike in MensagemLimites. Negatives go first because 25 inputs and -5
  // outputs would add up to an acceptable 20 below.
  if (N < 0 || I < 0 || O < 0) throw ELimiteDEA(MsgDimensoes);
  if (N > model::MaxDMU) throw ELimiteDEA(MsgMaxDMU);
  if (I + O > model::MaxVariaveis) throw ELimiteDEA(MsgMaxVariaveis);
}

void VerificaLimites(const model::VariaveisDEA& dea) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  if (dea.NumRestricoes > model::MaxRestricoes) throw ELimiteDEA(MsgMaxRestricoes);
  if (dea.NumRestrVirtuais > model::MaxRestrVirtuais) throw ELimiteDEA(MsgMaxVirtuais);
}

std::optional<std::string> MensagemLimites(int numDMU, int numInputs, int numOutputs) {
  if (numDMU > model::MaxDMU) return MsgMaxDMU;
  if (numDMU < 1) return MsgIndiqueDMUs;
  if (numInputs > model::MaxVariaveis) return MsgMaxVariaveis;
  if (numInputs < 1) return MsgIndiqueInputs;
  if (numOutputs > model::MaxVariaveis) return MsgMaxVariaveis;
  // Each count is already at most the maximum, so the sum cannot overflow; 15 inputs with 10
  // outputs end here, 25 outputs one line earlier.
  if (numInputs + numOutputs > model::MaxVariaveis) return MsgSomaVariaveis;
  if (numOutputs < 1) return MsgIndiqueOutputs;
  return std::nullopt;
}

void VerificaProblema(int numDMU, int numInputs, int numOutputs) {
  if (auto mensagem = MensagemLimites(numDMU, numInputs, numOutputs)) throw ELimiteDEA(*mensagem);
}

void VerificaProblema(const model::VariaveisDEA& dea) {
  VerificaProblema(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
}

}  // namespace korv::engine
