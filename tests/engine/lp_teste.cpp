/*
 * Collects an LP through chained calls and lays it out as a solver tableau; Monta has to run
 * before Resolve, and Valor reads the basis that Resolve leaves in lin.
 */
#include "tests/engine/lp_teste.h"

namespace korv::teste {

LPTeste& LPTeste::Max(std::vector<double> c) {
  c_ = std::move(c);
  return *this;
}
LPTeste& LPTeste::MenorIgual(std::vector<double> a, double b) {
  le_.push_back({std::move(a), b});
  return *this;
}
LPTeste& LPTeste::MaiorIgual(std::vector<double> a, double b) {
  ge_.push_back({std::move(a), b});
  return *this;
}
LPTeste& LPTeste::Igual(std::vector<double> a, double b) {
  eq_.push_back({std::move(a), b});
  return *this;
}

void LPTeste::Monta(double auxiliar) {
  W = n_ + 1;
  T.assign((m() + 2) * W, 0.0);
  for (int c = 1; c <= n_; ++c) at(0, c) = c_[c - 1];
  int r = 1;
  // The solver is told only the three row counts, so the blocks must stand in this order.
  for (const auto* bloco : {&le_, &ge_, &eq_}) {
    for (const Linha& l : *bloco) {
      at(r, 0) = l.b;
      // A row holds b - a.x: 2x <= 6 is stored as 6, -2.
      for (int c = 1; c <= n_; ++c) at(r, c) = -l.a[c - 1];
      ++r;
    }
  }
  for (int c = 0; c <= n_; ++c) at(m() + 1, c) = auxiliar;
  col.assign(n_ + 1, 0);
  lin.assign(m() + 1, 0);
}

double LPTeste::Valor(int v) {
  for (int i = 1; i <= m(); ++i) {
    if (lin[i] == v) return at(i, 0);
  }
  return 0.0;
}

}  // namespace korv::teste
