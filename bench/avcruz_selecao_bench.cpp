// The cross evaluation (2N LPs) and the variable selection on random problems
// of 150 DMUs with 10 inputs and 10 outputs. With 58 DMUs or more every
// variable joins the selection, so that run solves only the final model; the
// selection on 57 DMUs with 20 variables is the heaviest one that scores
// candidates (17 iterations, 170 candidate models of 57 LPs each).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/avaliacao_cruzada.h"
#include "engine/selecao_variaveis.h"
#include "tests/engine/problemas_aleatorios.h"

namespace {

constexpr std::uint32_t kSemente = 2024;

void BM_AvaliacaoCruzada(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const auto p = korv::teste::ProblemaSimples(kSemente, N, 10, 10);
  auto dea = std::make_unique<korv::model::VariaveisDEA>();
  auto ef = std::make_unique<korv::model::TVetDMU>();
  auto pesos = std::make_unique<korv::model::TMatDEA>();
  auto mat = std::make_unique<korv::TMatAvCruz>();
  for (auto _ : state) {
    *dea = *p.dea;
    korv::ExecutaAvaliacaoCruzada(*dea, *ef, *pesos, *mat);
    benchmark::DoNotOptimize((*mat)[1][N]);
  }
  state.counters["LPs"] = 2.0 * N;
}
BENCHMARK(BM_AvaliacaoCruzada)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_SelecaoVariaveis(benchmark::State& state) {
  const int N = static_cast<int>(state.range(0));
  const auto p = korv::teste::ProblemaSimples(kSemente, N, 10, 10);
  auto dea = std::make_unique<korv::model::VariaveisDEA>();
  auto s = std::make_unique<korv::EstadoSelecao>();
  for (auto _ : state) {
    *dea = *p.dea;
    korv::ExecutaSelecao(
        *dea, *s, {korv::engine::Modelo::CCR, korv::engine::Orientacao::Input, false, N + 1});
    benchmark::DoNotOptimize(dea->ObjInvertida[N]);
  }
  state.counters["selected"] = s->NumSelecionadas;
}
BENCHMARK(BM_SelecaoVariaveis)->Arg(150)->Arg(57)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
