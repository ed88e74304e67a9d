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
namespace {

// One call's work lists, counted from entry 1, sized by the 8-bit bound on n+m.
struct ListasTrabalho {
  std::array<int, MaxNumeroVariavel + 1> elegiveis;  // columns that may enter
  int numElegiveis = 0;
  std::array<int, MaxNumeroVariavel + 1> candidatas;  // rows 1..m, fixed
  std::array<bool, MaxNumeroVariavel + 1> pendente;   // per >= row: its surplus not yet out
};

// The state of one call.
struct Execucao {
  double* T;
  int W, m, n, m1, m2, m3;
  std::uint8_t* colunas;
  std::uint8_t* linhas;
  ListasTrabalho listas;
  int pivos = 0;

  double& at(int r, int c) { return T[r * W + c]; }
  int linhaAux() const { return m + 1; }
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
  for (int i = 1; i <= e.m; ++i) {
    e.linhas[i] = static_cast<std::uint8_t>(e.n + i);
    e.listas.candidatas[i] = i;
  }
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
    MaxLinha(e.T, e.W, aux, e.listas.elegiveis.data(), e.listas.numElegiveis,
             RegraColuna::Simples, kp, bmax);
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
      RazaoMin(e.T, e.W, e.n, e.listas.candidatas.data(), e.m, kp, ip, q);
      if (ip == 0) return StatusInviavel;
    }
    if (e.pivos >= LimitePivos) return StatusLimitePivos;
    PivoFase1(e, ip, kp);
  }
}

int Fase2(Execucao& e) {
  while (true) {
    int kp = 0;
    double bmax = 0.0;
    MaxLinha(e.T, e.W, 0, e.listas.elegiveis.data(), e.listas.numElegiveis, RegraColuna::Simples,
             kp, bmax);
    if (bmax <= 0.0) return StatusOtimo;
    if (e.pivos >= LimitePivos) return StatusLimitePivos;
    int ip = 0;
    double q = 0.0;
    RazaoMin(e.T, e.W, e.n, e.listas.candidatas.data(), e.m, kp, ip, q);
    if (ip == 0) return StatusIlimitado;
    Pivo(e.T, e.W, e.m, e.n, ip, kp);
    ++e.pivos;
    std::swap(e.colunas[kp], e.linhas[ip]);
  }
}

}  // namespace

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

// Tie-break of two rows with the same ratio: true when row i2 wins over ip.
bool DesempateFavorece(const double* T, int W, int n, int ip, int i2, int kp) {
  const double* a = T + ip * W;
  const double* b = T + i2 * W;
  for (int c = 1; c <= n; ++c) {
    const double ra = -a[c] / a[kp];
    const double rb = -b[c] / b[kp];
    if (ra != rb) return rb < ra;
  }
  return false;
}

}  // namespace

void RazaoMin(const double* T, int W, int n, const int* linhas, int count, int kp, int& ip,
              double& q) {
  ip = 0;
  int j = 1;
  while (j <= count && !(T[linhas[j] * W + kp] < -TolPivo)) ++j;
  if (j > count) return;
  ip = linhas[j];
  q = -T[ip * W] / T[ip * W + kp];
  for (++j; j <= count; ++j) {
    const int i2 = linhas[j];
    const double entrada = T[i2 * W + kp];
    if (!(entrada < -TolPivo)) continue;
    const double q2 = -T[i2 * W] / entrada;
    if (q2 < q) {
      ip = i2;
      q = q2;
    } else if (q2 == q && DesempateFavorece(T, W, n, ip, i2, kp)) {
      ip = i2;
    }
  }
}

void Pivo(double* T, int W, int i1, int k1, int ip, int kp) {
  double* lp = T + ip * W;
  const double p = 1.0 / lp[kp];
  for (int r = 0; r <= i1; ++r) {
    if (r == ip) continue;
    double* lr = T + r * W;
    const double f = lr[kp] * p;
    lr[kp] = f;
    for (int c = 0; c < kp; ++c) lr[c] -= lp[c] * f;
    for (int c = kp + 1; c <= k1; ++c) lr[c] -= lp[c] * f;
  }
  for (int c = 0; c <= k1; ++c) {
    if (c != kp) lp[c] = -lp[c] * p;
  }
  lp[kp] = p;
}

void Simplex(double* T, int W, int m, int n, int m1, int m2, int m3, int& status,
             std::uint8_t* colunas, std::uint8_t* linhas) {
  if (!EntradaValida(T, W, m, n, m1, m2, m3) || colunas == nullptr || linhas == nullptr) {
    status = StatusEntradaInvalida;
    return;
  }
  Execucao e{T, W, m, n, m1, m2, m3, colunas, linhas, {}, 0};
  Inicia(e);
  if (m2 + m3 > 0) {
    status = Fase1(e);
    if (status != StatusOtimo) return;
  }
  status = Fase2(e);
}

void Simplex(model::TTableau& T, int m, int n, int m1, int m2, int m3, int& status,
             model::TListaColunas& colunas, model::TListaLinhas& linhas) {
  // The lists' sizes bound what this overload accepts.
  if (n >= static_cast<int>(colunas.size()) || m >= static_cast<int>(linhas.size()) ||
      m + 2 > static_cast<int>(T.size())) {
    status = StatusEntradaInvalida;
    return;
  }
  Simplex(T[0].data(), static_cast<int>(T[0].size()), m, n, m1, m2, m3, status, colunas.data(),
          linhas.data());
}

}  // namespace korv::engine
