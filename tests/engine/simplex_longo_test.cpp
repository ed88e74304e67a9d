// The long-double simplex: the optimal basis on small LPs, one whose optimum
// needs a weight of 1e10, and no basis where there is no optimum to find.
#include "engine/simplex_longo.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/lp_teste.h"

namespace korv::engine {
namespace {

TEST(SimplexLongo, BaseOtimaOuNenhuma) {
  struct Caso {
    const char* nome;
    teste::LPTeste lp;
    std::vector<int> base;  // the basic variables (n+i the slack of row i); empty: none
  };
  auto lp = [](int n) { return teste::LPTeste(n); };
  Caso casos[] = {
      {"max x1 + x2, x1 + 2 x2 <= 4, 3 x1 + x2 <= 6",
       lp(2).Max({1, 1}).MenorIgual({1, 2}, 4).MenorIgual({3, 1}, 6),
       {1, 2}},
      {"max -v, 1e-10 v = 1: v = 1e10", lp(1).Max({-1}).Igual({1e-10}, 1), {1}},
      {"phase 1's gain of 1e-12: 1e-6 v1 + 1e-12 v2 = 1, v1 <= 0",
       lp(2).Max({0, -1}).MenorIgual({1, 0}, 0).Igual({1e-6, 1e-12}, 1),
       {1, 2}},
      {"max u - 1e-6 v2, u - v1 - v2 <= 0, 1e-6 v1 + v2 = 1: v1 = 1e6",
       lp(3).Max({1, 0, -1e-6}).MenorIgual({1, -1, -1}, 0).Igual({0, 1e-6, 1}, 1),
       {1, 2}},
      {"v1, v2 <= 0 and 3 v1 + 5 v2 = 1: no feasible point",
       lp(2).MenorIgual({1, 0}, 0).MenorIgual({0, 1}, 0).Igual({3, 5}, 1),
       {}},
      {"max x, x - y <= 1: unbounded", lp(2).Max({1, 0}).MenorIgual({1, -1}, 1), {}},
      {"a negative right-hand side", lp(1).MenorIgual({1}, -1), {}},
  };
  for (Caso& c : casos) {
    c.lp.Monta();
    const int m = c.lp.m(), n = c.lp.W - 1;
    std::vector<bool> esperada(n + m + 1, false);
    for (int v : c.base) esperada[v] = true;
    bool basica[MaxNumeroVariavel + 2] = {};
    const bool achou = SimplexLongo(c.lp.T.data(), c.lp.W, m, n, c.lp.m3(), basica);
    ASSERT_EQ(achou, !c.base.empty()) << c.nome;
    if (!achou) continue;
    for (int v = 1; v <= n + m; ++v) EXPECT_EQ(basica[v], esperada[v]) << c.nome << " var " << v;
  }
}

}  // namespace
}  // namespace korv::engine
