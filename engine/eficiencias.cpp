/*
 * Turns each DMU's two LP optima into standard, inverted and composite efficiencies, then divides
 * the composites by their maximum in a second pass, since that is known only once all are
 * computed.
 */
#include "engine/eficiencias.h"

#include "engine/limites.h"

namespace korv::engine {

double EficienciaPadrao(double z, Orientacao orientacao) {
  if (orientacao == Orientacao::Input) return z;
  // An optimum of -1.25 gives 0.8; zero is caught first because the division would give an
  // infinity.
  return z == 0.0 ? 0.0 : -1.0 / z;
}

double EficienciaInvertida(double d, Orientacao orientacao) {
  if (orientacao == Orientacao::Output) return d;
  return d == 0.0 ? 0.0 : -1.0 / d;
}

double EficienciaComposta(double padrao, double invertida) {
  return (padrao - invertida + 1.0) / 2.0;
}

void CalculaEficiencias(model::VariaveisDEA& dea, Orientacao orientacao) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  const int N = dea.NumDMU;
  for (int k = 1; k <= N; ++k) {
    dea.EfPadrao[k] = EficienciaPadrao(dea.MatResult[k][0], orientacao);
    dea.EfInvertida[k] = EficienciaInvertida(dea.ObjInvertida[k], orientacao);
    dea.EfComposta[k] = EficienciaComposta(dea.EfPadrao[k], dea.EfInvertida[k]);
  }
  double maior = Maximo(dea, dea.EfComposta);
  // When no composite is positive, the maximum is zero or negative and would divide by zero or
  // flip signs.
  if (maior < PisoCompostaMax) maior = PisoCompostaMax;
  for (int k = 1; k <= N; ++k) dea.EfCompostaNorm[k] = dea.EfComposta[k] / maior;
}

double Maximo(const model::VariaveisDEA& dea, const model::TVetDMU& v) {
  const int N = dea.NumDMU < model::MaxDMU ? dea.NumDMU : model::MaxDMU;
  double maior = -1.0;
  for (int k = 1; k <= N; ++k) {
    if (v[k] > maior) maior = v[k];
  }
  return maior;
}

}  // namespace korv::engine
