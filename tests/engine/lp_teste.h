// A small LP written row by row, turned into a solver tableau and solved.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/simplex.h"

namespace korv::teste {

class LPTeste {
 public:
  explicit LPTeste(int n) : n_(n), c_(n, 0.0) {}

  // Coefficients with their own signs; the tableau gets minus them.
  LPTeste& Max(std::vector<double> c);
  LPTeste& MenorIgual(std::vector<double> a, double b);
  LPTeste& MaiorIgual(std::vector<double> a, double b);
  LPTeste& Igual(std::vector<double> a, double b);

  // Writes the tableau (rows in the solver's order, row m+1 holding `auxiliar`).
  void Monta(double auxiliar = 0.0);
  void Resolve() {
    engine::Simplex(T.data(), W, m(), n_, m1(), m2(), m3(), status, col.data(), lin.data());
  }

  int m() const { return m1() + m2() + m3(); }
  int m1() const { return static_cast<int>(le_.size()); }
  int m2() const { return static_cast<int>(ge_.size()); }
  int m3() const { return static_cast<int>(eq_.size()); }
  double& at(int r, int c) { return T[r * W + c]; }
  double z() { return at(0, 0); }
  // The value of variable v at the final basis: 0 unless it is basic.
  double Valor(int v);

  std::vector<double> T;
  int W = 0;
  std::vector<std::uint8_t> col, lin;
  int status = -1;

 private:
  struct Linha {
    std::vector<double> a;
    double b;
  };
  int n_;
  std::vector<double> c_;
  std::vector<Linha> le_, ge_, eq_;
};

}  // namespace korv::teste
