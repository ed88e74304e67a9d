// The cross evaluation on the shared variables (no window): every DMU's CCR
// input-oriented efficiency, then the weights that keep it and make the other
// DMUs look as poor as possible (the aggressive secondary goal), then every
// DMU rated with every DMU's weights. Always CCR, input-oriented, without
// restriction rows.
#pragma once

#include "model/dea_state.h"
#include "model/estado_av_cruz.h"

namespace korv {

// Throws engine::ELimiteDEA when the problem's counts are beyond the limits or
// it has no input or no output.
void VerificaProblemaAvCruz(const model::VariaveisDEA& dea);

// On the data in MatDados: ef[o] := E_o, the efficiency from the first LP;
// row o of pesos := the weights of DMU o's secondary LP (columns 1..I+O, those
// not basic 0); mat[i][o] := DMU o rated with the weights of DMU i. The LPs go
// through MatSimplex, VarColuna and VarLinha. A problem of a single DMU has no
// other DMU to be aggressive against: it keeps the weights of its first LP.
//
// threads > 1 shares each loop's DMUs out as ExecutaFronteiraPadrao does
// (dea_run.h): the calling thread solves DMU N of each loop last on
// MatSimplex, so that everything ends bit for bit as with one thread.
void ExecutaAvaliacaoCruzada(model::VariaveisDEA& dea, model::TVetDMU& ef, model::TMatDEA& pesos,
                             TMatAvCruz& mat, int threads = 1);

// The efficiency of DMU o rated with row i of pesos: its virtual output over
// its virtual input (0 when the virtual input is not above 0).
double EficienciaCruzada(const model::VariaveisDEA& dea, const model::TMatDEA& pesos, int i, int o);

// Means of column o of the matrix: over the N raters, and over the N-1 raters
// other than o (the latter has no value for a single DMU: false).
double MediaCruzada(const TMatAvCruz& mat, int N, int o);
bool MediaCruzadaSemDiagonal(const TMatAvCruz& mat, int N, int o, double& media);

}  // namespace korv
