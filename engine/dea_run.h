// The DEA run of the data window's "&Calcular": for every DMU the standard-
// frontier LP (results into MatResult) and the inverted-frontier LP (optimum
// into ObjInvertida), built by the blocks of blocos_lp.h and solved by Simplex.
//
// The engine takes the model, orientation and scaling choices as arguments; the
// window handler (TDados::RodaDEA) asks the windows for them, calls ExecutaDEA,
// and does the window work around it: it closes the data window when
// UsaLinhasVirtuais says the run added virtual-weight rows, and shows the results
// window, whose show handler calls CalculaEficiencias (eficiencias.h).
//
// Everything works in place on the program-wide variables and allocates nothing.
#pragma once

#include "engine/blocos_lp.h"
#include "engine/eficiencias.h"
#include "engine/equipe_threads.h"
#include "engine/limites.h"
#include "engine/simplex.h"
#include "engine/vista_grade.h"
#include "model/dea_state.h"

namespace korv::engine {

// The optimum stored for a DMU whose standard-frontier LP has no optimum.
inline constexpr double MarcadorSemOtimo = 100.0;

// Values below it read from the grid are stored as it.
inline constexpr double PisoDadosGrade = 1e-5;

// MatDados[i][c] := 0 for DMUs 1..NumDMU and variables 1..I+O; then every value
// cell (columns 1.., rows 1..) of the grid, trimmed and converted with the
// locale's decimal separator, into MatDados[row][col], values below 1e-5 as 1e-5.
// A cell that does not convert throws rtl::EConvertError ("'<text>' is not a
// valid floating point value"), leaving the cells converted so far. A grid with
// more rows or columns than the limits allow throws ELimiteDEA before any change.
void LeDadosGrade(model::VariaveisDEA& dea, const VistaGrade& grade);

// Positions 0..2(I+O)+N+2 of MatResult[1..N] := 0.
void LimpaResultados(model::VariaveisDEA& dea);

// DMU k's standard-frontier LP with the restriction rows (NumRestricoes > 0)
// and the virtual-weight rows (NumRestrVirtuais > 0), solved into MatSimplex;
// on an optimum ExtraiResultado(k), otherwise MatResult[k][0] := 100.0 and
// nothing else. Returns the solver's status. The caller keeps within the
// limits (VerificaLimites) and clears the row first.
int ResolvePadraoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                     bool normalizar);

// DMU k's inverted-frontier LP with the restriction rows (never virtual-weight
// rows), solved into MatSimplex; ObjInvertida[k] := its cell [0][0] whatever the
// outcome. In input orientation its columns are laid out by PoeOutputsPrimeiro
// first, so the tableau and lists it leaves hold the output weights in columns
// 1..O. Returns the solver's status. The caller keeps within the limits.
int ResolveInvertidoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                        bool normalizar);

// Solves the DEA LP built on the bench b (m rows, the last the normalisation
// row; n variables; N DMUs) and reads it into linha: ExtraiResultado on an
// optimum, otherwise linha[0] := 100.0 and nothing else. Returns the status.
int ResolveEExtrai(const Bancada& b, int N, int n, int m, model::TLinhaResult& linha);

// DMU k's inverted-frontier LP of the data d with the R restriction rows of
// restr (none for R <= 0), solved on the bench b, whose cell [0][0] then holds
// the optimum whatever the outcome; laid out as ResolveInvertidoDMU says.
// Returns the status.
int ResolveInvertido(const Bancada& b, const DadosDEA& d, const model::TMatDEA& restr, int R, int k,
                     Modelo modelo, Orientacao orientacao, bool normalizar);

// For k = 1..N: the standard-frontier LP with the restriction rows (R > 0) and
// the virtual-weight rows (V > 0), solved into MatSimplex; on an optimum
// ExtraiResultado(k), otherwise MatResult[k][0] := 100.0 and nothing else. The
// caller clears the rows first (LimpaResultados). Throws ELimiteDEA, before any
// change, when a count is beyond the limits.
//
// threads > 1 shares the DMUs out among the calling thread and the engine's
// workers (equipe_threads.h), each with its own tableau and lists; the
// calling thread solves DMU N last on MatSimplex: the
// results, MatSimplex, the lists and the status end bit for bit as with one
// thread. Only one thread allocates nothing.
void ExecutaFronteiraPadrao(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                            bool normalizar, int threads = 1);

// The factors by which ExecutaFronteiraPadrao(normalizar) divides the variable
// columns (FatoresEscala on the standard floor) when it scales them, that is
// with restriction rows (NumRestricoes > 0) and normalizar; all 0 otherwise.
// Read after the run, whose checks keep the counts within the limits.
model::TLinhaDEA EscalaDaFronteiraPadrao(const model::VariaveisDEA& dea, bool normalizar);

// ObjInvertida[1..linhasGrade-1] := 0 (linhasGrade is the data grid's row
// count, N+1 as the grid is laid out; positions past 150 are never touched);
// then for k = 1..N the inverted-frontier LP with the restriction rows (R > 0,
// never virtual-weight rows), ObjInvertida[k] := its cell [0][0] whatever the
// solver reported. Throws ELimiteDEA, before any change, when a count is beyond
// the limits. threads as in ExecutaFronteiraPadrao.
void ExecutaFronteiraInvertida(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                               bool normalizar, int linhasGrade, int threads = 1);

// The whole computation of "&Calcular", in order: the limits checked,
// LimpaResultados, LeDadosGrade unless DadosDeArquivo, ExecutaFronteiraPadrao,
// ExecutaFronteiraInvertida(grade.RowCount()). Returns the standard run's scale
// factors (EscalaDaFronteiraPadrao). An error ends it where it stands. Both
// loops run on threads (see ExecutaFronteiraPadrao).
model::TLinhaDEA ExecutaDEA(model::VariaveisDEA& dea, const VistaGrade& grade, Modelo modelo,
                            Orientacao orientacao, bool normalizar, int threads = 1);

// The threads a run may use: the machine's cores (at least 1).
int ThreadsDaMaquina();

// True when a run adds virtual-weight rows (NumRestrVirtuais > 0 and at least
// one DMU): the data window then closes during the run.
bool UsaLinhasVirtuais(const model::VariaveisDEA& dea);

}  // namespace korv::engine
