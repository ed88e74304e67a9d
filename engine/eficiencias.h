// Conversion of the LP optima of a run into the four efficiency vectors.
//
// In input orientation the standard LP's optimum is the efficiency and the
// inverted LP's optimum is minus the reciprocal of the inverted efficiency; in
// output orientation the two roles are exchanged.
#pragma once

#include "engine/blocos_lp.h"
#include "model/dea_state.h"

namespace korv::engine {

// The standard efficiency of an optimum z: z in input orientation, -1/z in
// output orientation (0 when z is exactly 0).
double EficienciaPadrao(double z, Orientacao orientacao);

// The inverted efficiency of an inverted optimum d: -1/d in input orientation
// (0 when d is exactly 0), d in output orientation.
double EficienciaInvertida(double d, Orientacao orientacao);

// The composite efficiency of a standard and an inverted efficiency.
double EficienciaComposta(double padrao, double invertida);

// EfPadrao, EfInvertida, EfComposta = (EfPadrao - EfInvertida + 1) / 2 and
// EfCompostaNorm = EfComposta / max(Maximo(EfComposta), 1e-6) for DMUs
// 1..NumDMU, from MatResult[k][0] and ObjInvertida[k]; positions beyond NumDMU
// keep their values. The optimum is taken as it is, the failure marker 100.0
// included. Throws ELimiteDEA when NumDMU is beyond the limits.
void CalculaEficiencias(model::VariaveisDEA& dea, Orientacao orientacao);

// The largest entry of DMUs 1..NumDMU, or -1.0 when none is above -1.0.
double Maximo(const model::VariaveisDEA& dea, const model::TVetDMU& v);

// The smallest divisor of the normalised composite efficiency.
inline constexpr double PisoCompostaMax = 1e-6;

}  // namespace korv::engine
