// The run's loops allocate nothing: this binary counts every operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/dea_run.h"
#include "tests/engine/problemas_aleatorios.h"

namespace {
std::atomic<long> g_alocacoes{0};
}  // namespace

// The default new[] forwards here, so arrays count too. A request for 0 bytes becomes 1 because
// malloc(0) may return null, which would be taken for exhaustion.
void* operator new(std::size_t n) {
  ++g_alocacoes;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both forms must be replaced along with new, since the memory comes from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace korv::engine {
namespace {

// Without this check a counter that never moved would let the next test pass.
TEST(SemAlocacao, OContadorVeAlocacoes) {
  const long antes = g_alocacoes;
  int* volatile p = new int(1);  // volatile: the pair may not be elided
  delete p;
  EXPECT_EQ(g_alocacoes - antes, 1);
}

TEST(SemAlocacao, FronteirasEEficienciasDoMaiorProblema) {
  auto p = teste::ProblemaSimples(5, model::MaxDMU, 10, 10);
  model::VariaveisDEA& dea = *p.dea;
  dea.NumRestricoes = 2;
  dea.MatRestr[1][1] = 1.0;
  dea.MatRestr[1][2] = -3.0;
  // With 10 inputs, columns 11 and 12 are the first two outputs.
  dea.MatRestr[2][12] = 1.0;
  dea.MatRestr[2][11] = -2.0;
  dea.LimVirtuais[3] = {0.05, 0.5};
  // The lower and the upper limit of variable 3 count as one row each.
  dea.NumRestrVirtuais = 2;
  for (Modelo m : {Modelo::CCR, Modelo::BCC}) {
    for (Orientacao o : {Orientacao::Input, Orientacao::Output}) {
      // Read after the setup, whose own allocations are allowed.
      const long antes = g_alocacoes;
      LimpaResultados(dea);
      ExecutaFronteiraPadrao(dea, m, o, true);
      ExecutaFronteiraInvertida(dea, m, o, true, model::MaxDMU + 1);
      CalculaEficiencias(dea, o);
      EXPECT_EQ(g_alocacoes - antes, 0);
    }
  }
}

}  // namespace
}  // namespace korv::engine
