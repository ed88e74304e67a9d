// Two-phase tableau simplex; the layout of the tableau is in simplex.h.
//
// The entering column is the eligible column with the largest objective entry
// (MaxLinha), the leaving row comes from the minimum-ratio test with its
// column-by-column tie-break (RazaoMin), and Pivo exchanges the two. Phase 1
// maximises an auxiliary row, minus the sum of the greater-or-equal and equality
// rows, until no artificial variable is left above zero. These choices decide
// which of several optimal bases a DEA problem gets, and the windows show the
// weights of that basis, so the order of every loop below matters.
#include "engine/simplex.h"

#include <array>
#include <cmath>
#include <utility>

namespace korv::engine {

// ---- The three steps ----

void MaxLinha(const double* T, int W, int r, const int* lista, int count, RegraColuna regra,
              int& kp, double& bmax) {
  if (count <= 0) {
    kp = 0;
    bmax = 0.0;
    return;
  }
  const double* linha = T + r * W;
  kp = lista[1];
  bmax = linha[kp];
  for (int j = 2; j <= count; ++j) {
    const int c = lista[j];
    const double v = linha[c];
    const bool maior = regra == RegraColuna::Simples ? v > bmax : std::fabs(v) > std::fabs(bmax);
    if (maior) {
      kp = c;
      bmax = v;
    }
  }
}

namespace {

// The ratios -T[ip][c] / T[ip][kp] of the row that holds the pivot so far, for
// columns 1..calculadas: a row that keeps the pivot through many ties (the DMU
// rows of a DEA LP all have the ratio 0) has them computed once.
struct RazoesLinha {
  std::array<double, MaxNumeroVariavel + 1> r;
  int calculadas = 0;
};

// Tie-break of two rows with the same ratio: true when row i2 wins over the
// row ip held so far; the cache then holds i2's ratios. Column kp is skipped:
// -x/x is -1 in both rows.
bool DesempateFavorece(const double* T, int W, int n, int ip, int i2, int kp, RazoesLinha& cache) {
  const double* a = T + ip * W;
  const double* b = T + i2 * W;
  for (int c = 1; c <= n; ++c) {
    if (c == kp) continue;
    if (c > cache.calculadas) {
      cache.r[c] = -a[c] / a[kp];
      cache.calculadas = c;
    }
    const double rb = -b[c] / b[kp];
    if (cache.r[c] == rb) continue;
    if (!(rb < cache.r[c])) return false;
    cache.r[c] = rb;  // the columns before c are alike in both rows
    cache.calculadas = c;
    return true;
  }
  return false;
}

// The ratio of a qualifying row (entrada below -TolPivo). Always divided, even
// for a right-hand side of 0 (every DMU row), whose signed zero the division
// gives as well: a branch on it would be taken at random.
double Razao(double rhs, double entrada) { return -rhs / entrada; }

// The ratio test over the rows linha(1..count).
template <class Linha>
void RazaoMinSobre(const double* T, int W, int n, Linha linha, int count, int kp, int& ip,
                   double& q) {
  // The qualifying rows first, in order, without a branch per row.
  std::array<int, MaxNumeroVariavel + 1> qualificadas;
  int nq = 0;
  for (int j = 1; j <= count; ++j) {
    const int i = linha(j);
    qualificadas[nq] = i;
    nq += T[i * W + kp] < -TolPivo;
  }
  ip = 0;
  if (nq == 0) return;
  ip = qualificadas[0];
  q = Razao(T[ip * W], T[ip * W + kp]);
  RazoesLinha cache;
  for (int j = 1; j < nq; ++j) {
    const int i2 = qualificadas[j];
    const double q2 = Razao(T[i2 * W], T[i2 * W + kp]);
    if (q2 < q) {
      ip = i2;
      q = q2;
      cache.calculadas = 0;
    } else if (q2 == q && DesempateFavorece(T, W, n, ip, i2, kp, cache)) {
      ip = i2;
    }
  }
}

// The solver's candidate rows are always 1..m in order.
void RazaoMinTodas(const double* T, int W, int n, int m, int kp, int& ip, double& q) {
  RazaoMinSobre(
      T, W, n, [](int j) { return j; }, m, kp, ip, q);
}

}  // namespace

void RazaoMin(const double* T, int W, int n, const int* linhas, int count, int kp, int& ip,
              double& q) {
  RazaoMinSobre(
      T, W, n, [linhas](int j) { return linhas[j]; }, count, kp, ip, q);
}

namespace {

// Four Doubles; on a processor without 256-bit vectors the compiler splits them.
typedef double Vetor4 __attribute__((vector_size(4 * sizeof(double))));

// Rows 0..i1 but ip: T[r][c] -= piv[c] * f for the len cells of the row, in V
// vectors of four and a scalar tail, with f = T[r][kp] * p. Cell kp is updated
// with the others and then gets f. Every cell gets exactly the operations of
// the plain loop, lane by lane (the engine is built without contraction into
// fused multiply-adds), so the vectors change no result, only the speed; V is
// fixed per instance so that the compiler unrolls the row.
template <int V>
[[gnu::always_inline]] inline void AtualizaLinhas(double* T, int W, int i1, int ip, int kp, int len,
                                                  const double* piv, double p) {
  for (int r = 0; r <= i1; ++r) {
    if (r == ip) continue;
    double* lr = T + r * W;
    const double f = lr[kp] * p;
#pragma GCC unroll 8
    for (int v = 0; v < V; ++v) {
      Vetor4 a, b;
      __builtin_memcpy(&a, lr + 4 * v, sizeof a);
      __builtin_memcpy(&b, piv + 4 * v, sizeof b);
      a -= b * f;
      __builtin_memcpy(lr + 4 * v, &a, sizeof a);
    }
    for (int c = 4 * V; c < len; ++c) lr[c] -= piv[c] * f;
    lr[kp] = f;
  }
}

}  // namespace

// The pivot is most of the solver's time; on x86-64 it comes in an AVX2 build
// too, chosen when the program loads.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
__attribute__((target_clones("avx2", "default")))
#endif
void Pivo(double* T, int W, int i1, int k1, int ip, int kp) {
  double* lp = T + ip * W;
  const double p = 1.0 / lp[kp];
  // The pivot row does not change while the others are updated; a copy of it
  // lets the compiler know that.
  const int len = k1 + 1;
  alignas(32) double piv[MaxNumeroVariavel + 1];
  for (int c = 0; c < len; ++c) piv[c] = lp[c];
  switch (len / 4) {
    case 0: AtualizaLinhas<0>(T, W, i1, ip, kp, len, piv, p); break;
    case 1: AtualizaLinhas<1>(T, W, i1, ip, kp, len, piv, p); break;
    case 2: AtualizaLinhas<2>(T, W, i1, ip, kp, len, piv, p); break;
    case 3: AtualizaLinhas<3>(T, W, i1, ip, kp, len, piv, p); break;
    case 4: AtualizaLinhas<4>(T, W, i1, ip, kp, len, piv, p); break;
    case 5: AtualizaLinhas<5>(T, W, i1, ip, kp, len, piv, p); break;
    default: AtualizaLinhas<0>(T, W, i1, ip, kp, len, piv, p); break;  // all scalar
  }
  for (int c = 0; c <= k1; ++c) {
    if (c != kp) lp[c] = -lp[c] * p;
  }
  lp[kp] = p;
}

// ---- One call ----

namespace {

// One call's work lists, counted from entry 1, sized by the 8-bit bound on n+m
// and held on the stack. The candidate rows of the ratio test are rows 1..m in
// order and never change, so the test runs over 1..m without a list.
struct ListasTrabalho {
  std::array<int, MaxNumeroVariavel + 1> elegiveis;  // columns that may enter
  int numElegiveis = 0;
  std::array<bool, MaxNumeroVariavel + 1> pendente;  // per >= row: its surplus not yet out
};

// The state of one call.
struct Execucao {
  double* T;
  int W, m, n, m1, m2, m3;
  std::uint8_t* colunas;
  std::uint8_t* linhas;
  ListasTrabalho listas;
  int pivos = 0;
  VigiaSimplex* vigia = nullptr;

  double& at(int r, int c) { return T[r * W + c]; }
  int linhaAux() const { return m + 1; }
  // False when the watcher stops the solve before the pivot (ip, kp).
  bool Continua(int fase, int ip, int kp) {
    return vigia == nullptr || vigia->AntesDoPivo(fase, ip, kp, linhas[ip], colunas[kp]);
  }
};

bool EntradaValida(const double* T, int W, int m, int n, int m1, int m2, int m3) {
  if (T == nullptr || n < 1 || m1 < 0 || m2 < 0 || m3 < 0 || m != m1 + m2 + m3) return false;
  if (W < n + 1 || n + m > MaxNumeroVariavel) return false;
  for (int i = 1; i <= m; ++i) {
    if (!(T[i * W] >= 0.0)) return false;  // also refuses a NaN
  }
  return true;
}

void Inicia(Execucao& e) {
  for (int c = 1; c <= e.n; ++c) {
    e.colunas[c] = static_cast<std::uint8_t>(c);
    e.listas.elegiveis[c] = c;
  }
  e.listas.numElegiveis = e.n;
  for (int i = 1; i <= e.m; ++i) e.linhas[i] = static_cast<std::uint8_t>(e.n + i);
  for (int h = 1; h <= e.m2; ++h) e.listas.pendente[h] = true;
}

// Row m+1 := minus the sum of the greater-or-equal and equality rows.
void MontaLinhaAuxiliar(Execucao& e) {
  for (int c = 0; c <= e.n; ++c) {
    double soma = 0.0;
    for (int i = e.m1 + 1; i <= e.m; ++i) soma += e.at(i, c);
    e.at(e.linhaAux(), c) = -soma;
  }
}

void NegaColuna(Execucao& e, int kp) {
  for (int r = 0; r <= e.linhaAux(); ++r) e.at(r, kp) = -e.at(r, kp);
}

void RemoveElegivel(ListasTrabalho& l, int kp) {
  int pos = 1;
  while (pos <= l.numElegiveis && l.elegiveis[pos] != kp) ++pos;
  if (pos > l.numElegiveis) return;
  for (int j = pos; j < l.numElegiveis; ++j) l.elegiveis[j] = l.elegiveis[j + 1];
  --l.numElegiveis;
}

// A phase-1 pivot on (ip, kp) with its bookkeeping: the leaving variable is read
// before the two lists exchange their entries.
void PivoFase1(Execucao& e, int ip, int kp) {
  Pivo(e.T, e.W, e.linhaAux(), e.n, ip, kp);
  ++e.pivos;
  const int sai = e.linhas[ip];
  if (sai > e.n + e.m1 + e.m2) {
    // An artificial variable left: its column never enters again.
    RemoveElegivel(e.listas, kp);
    e.at(e.linhaAux(), kp) += 1.0;
    NegaColuna(e, kp);
  } else if (sai > e.n + e.m1) {
    const int h = sai - e.n - e.m1;
    if (e.listas.pendente[h]) {
      e.listas.pendente[h] = false;
      e.at(e.linhaAux(), kp) += 1.0;
      NegaColuna(e, kp);
    }
  }
  std::swap(e.colunas[kp], e.linhas[ip]);
}

// The end-of-phase-1 scan: the first equality row that still holds its
// artificial variable and has an eligible entry of largest magnitude above 0.0
// gives the pivot (ip, kp) that drives it out; false when there is none.
bool AchaArtificialBasica(Execucao& e, int& ip, int& kp) {
  for (int i = e.m1 + e.m2 + 1; i <= e.m; ++i) {
    if (e.linhas[i] != e.n + i) continue;
    double bmax = 0.0;
    MaxLinha(e.T, e.W, i, e.listas.elegiveis.data(), e.listas.numElegiveis, RegraColuna::Absoluta,
             kp, bmax);
    if (bmax > 0.0) {
      ip = i;
      return true;
    }
  }
  return false;
}

// A greater-or-equal row whose surplus never left the basis is negated.
void AcertaLinhasMaiorIgual(Execucao& e) {
  for (int i = e.m1 + 1; i <= e.m1 + e.m2; ++i) {
    if (!e.listas.pendente[i - e.m1]) continue;
    for (int c = 0; c <= e.n; ++c) e.at(i, c) = -e.at(i, c);
  }
}

// Phase 1; returns StatusOtimo when a feasible basis was reached.
int Fase1(Execucao& e) {
  MontaLinhaAuxiliar(e);
  const int aux = e.linhaAux();
  while (true) {
    int kp = 0;
    int ip = 0;
    double bmax = 0.0;
    MaxLinha(e.T, e.W, aux, e.listas.elegiveis.data(), e.listas.numElegiveis, RegraColuna::Simples,
             kp, bmax);
    const double rhs = e.at(aux, 0);
    if (bmax <= TolFase1 && rhs < -TolFase1) return StatusInviavel;
    if (bmax <= TolFase1 && rhs <= TolFase1) {
      if (!AchaArtificialBasica(e, ip, kp)) {
        AcertaLinhasMaiorIgual(e);
        return StatusOtimo;
      }
    } else {
      if (kp == 0) return StatusInviavel;  // no eligible column is left to enter
      double q = 0.0;
      RazaoMinTodas(e.T, e.W, e.n, e.m, kp, ip, q);
      if (ip == 0) return StatusInviavel;
    }
    if (e.pivos >= LimitePivos || !e.Continua(1, ip, kp)) return StatusLimitePivos;
    PivoFase1(e, ip, kp);
  }
}

int Fase2(Execucao& e) {
  while (true) {
    int kp = 0;
    double bmax = 0.0;
    MaxLinha(e.T, e.W, 0, e.listas.elegiveis.data(), e.listas.numElegiveis, RegraColuna::Simples,
             kp, bmax);
    if (bmax <= TolOtimo) return StatusOtimo;
    if (e.pivos >= LimitePivos) return StatusLimitePivos;
    int ip = 0;
    double q = 0.0;
    RazaoMinTodas(e.T, e.W, e.n, e.m, kp, ip, q);
    // Without a pivot row the column is an unbounded ray, unless its entry is
    // only a rounding residue of a zero (the two opposite BCC columns leave
    // such residues): then the basis is already optimal.
    if (ip == 0) return bmax <= TolResiduo ? StatusOtimo : StatusIlimitado;
    if (!e.Continua(2, ip, kp)) return StatusLimitePivos;
    Pivo(e.T, e.W, e.m, e.n, ip, kp);
    ++e.pivos;
    std::swap(e.colunas[kp], e.linhas[ip]);
  }
}

}  // namespace

void Simplex(double* T, int W, int m, int n, int m1, int m2, int m3, int& status,
             std::uint8_t* colunas, std::uint8_t* linhas, VigiaSimplex* vigia) {
  if (!EntradaValida(T, W, m, n, m1, m2, m3) || colunas == nullptr || linhas == nullptr) {
    status = StatusEntradaInvalida;
    return;
  }
  Execucao e{T, W, m, n, m1, m2, m3, colunas, linhas, {}, 0, vigia};
  Inicia(e);
  if (m2 + m3 > 0) {
    status = Fase1(e);
    if (status != StatusOtimo) return;
  }
  status = Fase2(e);
}

void Simplex(model::TTableau& T, int m, int n, int m1, int m2, int m3, int& status,
             model::TListaColunas& colunas, model::TListaLinhas& linhas, VigiaSimplex* vigia) {
  // The lists' sizes bound what this overload accepts.
  if (n >= static_cast<int>(colunas.size()) || m >= static_cast<int>(linhas.size()) ||
      m + 2 > static_cast<int>(T.size())) {
    status = StatusEntradaInvalida;
    return;
  }
  Simplex(T[0].data(), static_cast<int>(T[0].size()), m, n, m1, m2, m3, status, colunas.data(),
          linhas.data(), vigia);
}

}  // namespace korv::engine
