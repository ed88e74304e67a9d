// The stepwise selection of variables, and the way back from its model to the
// full problem.
//
// Forward selection: the model starts from the first input and the first
// output; each iteration tries every unselected variable as a candidate (the
// standard-frontier LP of every DMU for the model plus the candidate), scores
// the candidates on a high mean efficiency and on few efficient DMUs, and adds
// the best one. Iterations run while fewer variables are selected than a third
// of the DMUs and candidates remain. The selected model then replaces the
// problem's model in MatDados, NumInputs and NumOutputs and is solved on both
// frontiers.
#pragma once

#include "engine/blocos_lp.h"
#include "model/dea_state.h"
#include "model/estado_selecao.h"

namespace korv {

// The model and the options of a selection run.
struct OpcoesSelecao {
  engine::Modelo Modelo = engine::Modelo::CCR;
  engine::Orientacao Orientacao = engine::Orientacao::Input;
  bool Normalizar = false;  // scaling of the columns with weight restrictions ("Sim")
  int LinhasGrade = 0;      // the data grid's row count (ObjInvertida is cleared by it)
};

// Throws engine::ELimiteDEA when the problem cannot be selected on: counts
// beyond the limits, no input or no output, more than 20 restriction rows.
void VerificaProblemaSelecao(const model::VariaveisDEA& dea);

// The whole selection on the data in MatDados (the caller has read the grid):
// iterations, then the final model into MatDados, NumInputs, NumOutputs,
// MatResult (standard frontier, no extra rows) and ObjInvertida (inverted
// frontier, with the weight restrictions that concern only selected variables,
// by variable). Virtual-weight limits never apply. Leaves s.EmVigor set when
// the model has fewer variables than the problem.
//
// threads > 1 shares every loop's DMUs out among the calling thread and the
// engine's workers (equipe_threads.h), each with its own tableau and lists;
// the calling thread solves DMU N last on TableauSel, so that the state and
// the shared variables end bit for bit as with one thread.
void ExecutaSelecao(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& opcoes,
                    int threads = 1);

// ---- Steps of an iteration, exposed for the tests. ----

// The criteria table of K candidates (1..K) from s.MatEfCand[1..N][1..K]. A
// score whose range is 0 (one candidate, or all equal on it) is 0 for every
// candidate, so it does not tell them apart.
void CalculaCriterios(EstadoSelecao& s, int N, int K);

// The candidate (1..K) with the largest NotaFinal, the earliest one on ties.
int EscolheVencedor(const EstadoSelecao& s, int K);

// The weight-restriction rows of MatRestr for the model of the selected
// variables s.OrdemVar[1..s.NumSelecionadas] of a problem of T variables: a row
// whose non-zero coefficients all belong to selected variables is kept, its
// coefficients moved to the model's columns (the BCC columns T+1, T+2 to k+1,
// k+2); a row that weighs a variable outside the model is left out. Into
// s.RestrSel and s.NumRestrSel.
void MontaRestricoesSelecao(const model::VariaveisDEA& dea, EstadoSelecao& s, int T);

// ---- The full problem. ----

// When a selection's model stands in the shared variables and the problem is
// still the one it was made on (the same DMU count and source, and a data grid
// of linhasGrade rows and colunasGrade columns laid out for the full problem),
// restores the full counts and data and returns true. In every case nothing is
// in force afterwards.
bool RestauraProblemaCompleto(model::VariaveisDEA& dea, EstadoSelecao& s, int linhasGrade,
                              int colunasGrade);

}  // namespace korv
