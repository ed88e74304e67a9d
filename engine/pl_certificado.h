// The one entry point through which every LP of the program is solved: the
// pivoting of simplex.h, whose answer is checked against the LP as it was built
// before anyone uses it, and a robust route when the check fails.
//
// 1. The LP (rows 0..m, columns 0..n of the tableau) is copied.
// 2. Simplex solves it in place, watched: a basis that comes back within one
//    phase (the pivoting cycles) or a pivot count above OrcamentoPivos(m, n)
//    (it stalls) stops it early.
// 3. The final basis is checked against the copy: the primal point (the basic
//    values) meets x >= 0 and every row; the duals read from row 0 are of the
//    right sign and give reduced costs of the right sign on the original data;
//    and the primal and the dual objective are equal. Each test is relative to
//    the magnitudes of the terms of its row or column (EpsCertificado).
//    Where the objective's terms exceed the optimum a thousandfold
//    (ObjetivoCancela), the stored optimum and the point's objective must
//    also agree with the basis's optimum solved afresh in long double to
//    EpsCertificado of max(1, |z|) (base_longa.h).
//    An accepted answer is left exactly as Simplex left it.
// 4. Otherwise GLPK solves the copy: its primal simplex with its automatic
//    scaling (then unscaled from the standard basis), a lowered pivot
//    tolerance, and BCC's two opposite columns w+ and w- given to it as one
//    free column; when neither finds a feasible point and no Farkas ray
//    proves that there is none, its dual simplex. Its optimum gets the same
//    check (an optimum that cancels heavily taken from the long-double
//    re-solve of its basis). What that does not settle (no optimum found, or
//    none certified), GLPK's exact rational simplex settles, from the basis
//    of a two-phase simplex in long double (simplex_longo.h; from GLPK's last
//    basis when that finds none), within its limits (its optimum, where it
//    cancels heavily, b.y or c.x in long double: GLPK's own value sums c.x in
//    Doubles). An LP that even that cannot settle in time (data spanning many
//    decades make its rational numbers grow) keeps, uncertified, whichever
//    answer came nearest to a certificate, GLPK's or Simplex's own (Simplex's
//    status when GLPK found no optimum), counted as
//    RotaPL::Incerta. Where GLPK's
//    simplex finds no feasible point, a Farkas ray checked on the copy
//    (inviabilidade.h) is tried first: when it proves that there is none
//    (restriction rows that contradict each other), that settles the LP at
//    once, without the other tries (RotaPL::Inviavel).
//    Only this route can report an LP without optimum.
//    The answer is written back as Simplex would leave it: the status, T[0][0]
//    the optimum, column 0 the values of the basic variables of the lists, row 0
//    at every non-basic column minus its dual value (the slack of a row) or its
//    reduced cost (a structural variable), so that ExtraiResultado and the
//    callers read it as they read Simplex's. The other cells mean nothing then.
//
// The rows are m-m3 less-or-equal rows and then m3 equality rows (no
// greater-or-equal rows: no caller has them). Nothing is allocated on the way
// of an accepted answer (but, once per thread, the long-double re-solve's work
// area when an objective cancels heavily); the work copy is per thread, so
// threads may solve at once (GLPK keeps its environment per thread too).
#pragma once

#include <cstdint>

#include "model/dea_types.h"

namespace korv::engine {

// Relative tolerance of the check: a row's residual against eps times the sum
// of the magnitudes of its terms plus the largest right-hand side of the LP
// (the normalisation's 1, the unit of the weights); a reduced cost against eps
// times the sum of the magnitudes of its terms plus the largest objective
// coefficient; a negative weight by what it adds to any row, a negative dual
// by what it adds to any reduced cost, against the largest of those scales;
// the gap between the primal and the dual objective, and between the stored
// optimum and the primal one, against the sum of the magnitudes of both
// objectives' terms. Accepted answers of random DEA problems of every kind
// stay below 1e-9 (the median is 1e-15); wrong answers of data at the floors
// come at 1e-8 and above.
inline constexpr double EpsCertificado = 1e-9;
// What the positive reduced costs could add to the objective, each with its
// variable taken up to the bound the rows give it, against the objective's
// scale: a bound on the optimum's own error, held ten times below the 1e-7
// to which the optima must agree.
inline constexpr double EpsGanho = 1e-8;

// The pivots the watched Simplex may make before it is stopped as stalling.
int OrcamentoPivos(int m, int n);

// Which route gave the answer.
enum class RotaPL {
  Prescrita,  // Simplex's answer, accepted by the check
  GLPK,       // GLPK's floating-point simplex, accepted by the check
  Exata,      // GLPK's exact rational simplex
  Incerta,    // the exact simplex ran out of time: GLPK's best answer, uncertified
  Inviavel,   // GLPK found no optimum and a Farkas ray proves that none is feasible
};

// GLPK's simplex, floating-point or exact, stops after OrcamentoPivos
// iterations. The exact one also stops after this many milliseconds, a guard
// against its rational numbers growing without end, as on data spanning
// fifteen decades with virtual-weight limits, whose optima need weights of
// 1e10 (up to 0.6 s there), and on data at the floors with virtual-weight
// limits, where GLPK's floating-point simplex finds no feasible point and the
// optima need weights of 1e13 (up to 1 s, twice that under the sanitizer's
// allocator); only then does an answer depend on the machine's speed.
inline constexpr int TempoMaximoExato = 3000;

// What one solve did, for tests and measurements.
struct InfoPL {
  RotaPL rota = RotaPL::Prescrita;
  int statusPrescrito = 0;   // what Simplex reported (StatusLimitePivos when stopped)
  int pivos = 0;             // pivots of the watched Simplex
  bool repetiuBase = false;  // stopped because a basis came back
  bool parouPorOrcamento = false;
  double desvioPrescrito = 0.0;  // the check's largest relative violation (Simplex's answer)
  double desvioGLPK = 0.0;       // the same for GLPK's floating-point answer
  bool glpkSemOtimo = false;     // GLPK's floating-point simplex found no optimum
  double otimoPrescrito = 0.0;   // T[0][0] as Simplex left it, on the robust route
};

// Counts of the solves of this thread by route, since the last reset, and
// what the last solve did.
struct ContagemRotas {
  long total = 0, glpk = 0, exata = 0, incertas = 0, semOtimo = 0;
  long inviaveis = 0;                   // proved without a feasible point by a Farkas ray
  long repeticoes = 0, orcamentos = 0;  // early stops of Simplex
  InfoPL ultima;

  // The solves that took the robust route, whatever it ended with.
  long Robustas() const { return glpk + exata + incertas + inviaveis; }

  // Adds another thread's (or another run's) counts; `ultima` stays.
  void Soma(const ContagemRotas& c) {
    total += c.total;
    glpk += c.glpk;
    exata += c.exata;
    incertas += c.incertas;
    inviaveis += c.inviaveis;
    semOtimo += c.semOtimo;
    repeticoes += c.repeticoes;
    orcamentos += c.orcamentos;
  }
};
ContagemRotas& ContagemDaThread();

// Frees this thread's GLPK environment; a thread that solved LPs calls it
// before it ends.
void LiberaAmbienteDaThread();

// Solves the LP of the tableau (W Doubles per row): m rows, n variables, the
// last m3 rows equalities; status, lists and tableau end as described above.
// Returns the status. A non-zero status comes only from the exact simplex (or
// from a call that breaks Simplex's conditions): a CCR or BCC LP without
// restriction or virtual-weight rows always has an optimum, so it never gets one.
int ResolveCertificado(double* T, int W, int m, int n, int m3, int& status, std::uint8_t* colunas,
                       std::uint8_t* linhas, InfoPL* info = nullptr);

int ResolveCertificado(model::TTableau& T, int m, int n, int m3, int& status,
                       model::TListaColunas& colunas, model::TListaLinhas& linhas,
                       InfoPL* info = nullptr);

// The check alone, on a solved tableau against the LP it was solved from
// (copia: rows 0..m, columns 0..n, Wc Doubles per row). negada[i] tells, for an
// equality row whose artificial variable is non-basic, that Simplex negated
// its column (it left the basis in phase 1). True when the basis is certified.
bool CertificaBase(const double* copia, int Wc, const double* T, int W, int m, int n, int m3,
                   const std::uint8_t* colunas, const std::uint8_t* linhas, const bool* negada);

}  // namespace korv::engine
