/*
 * Compares the problem's counts with the fixed table sizes and throws at the first one out of
 * range.
 */
#include "engine/limites.h"

namespace korv::engine {

void VerificaDimensoes(int N, int I, int O) {
  // Negatives go first: I = 25 with O = -10 would pass the sum test as 15.
  if (N < 0 || I < 0 || O < 0) throw ELimiteDEA(MsgDimensoes);
  if (N > model::MaxDMU) throw ELimiteDEA(MsgMaxDMU);
  if (I + O > model::MaxVariaveis) throw ELimiteDEA(MsgMaxVariaveis);
}

void VerificaLimites(const model::VariaveisDEA& dea) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  if (dea.NumRestricoes > model::MaxRestricoes) throw ELimiteDEA(MsgMaxRestricoes);
  if (dea.NumRestrVirtuais > model::MaxRestrVirtuais) throw ELimiteDEA(MsgMaxVirtuais);
}

}  // namespace korv::engine
