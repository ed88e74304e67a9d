// The cross evaluation (2N LPs) and the variable selection on random problems
// of 150 DMUs with 10 inputs and 10 outputs. With 58 DMUs or more every
// variable joins the selection, so that run solves only the final model; the
// selection on 57 DMUs with 20 variables is the heaviest one that scores
// candidates (17 iterations, 170 candidate models of 57 LPs each). Both again
// on 8 threads; after the runs it prints the times on one and on 8 threads.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/relator_tempos.h"
#include "engine/avaliacao_cruzada.h"
#include "engine/selecao_variaveis.h"
#include "tests/engine/problemas_aleatorios.h"

namespace {

constexpr std::uint32_t kSemente = 2024;

void AvaliacaoCruzada(benchmark::State& state, int threads) {
  const int N = static_cast<int>(state.range(0));
  const auto p = korv::teste::ProblemaSimples(kSemente, N, 10, 10);
  auto dea = std::make_unique<korv::model::VariaveisDEA>();
  auto ef = std::make_unique<korv::model::TVetDMU>();
  auto pesos = std::make_unique<korv::model::TMatDEA>();
  auto mat = std::make_unique<korv::TMatAvCruz>();
  for (auto _ : state) {
    *dea = *p.dea;
    korv::ExecutaAvaliacaoCruzada(*dea, *ef, *pesos, *mat, threads);
    benchmark::DoNotOptimize((*mat)[1][N]);
  }
  state.counters["LPs"] = 2.0 * N;
}
void BM_AvaliacaoCruzada(benchmark::State& state) { AvaliacaoCruzada(state, 1); }
void BM_AvaliacaoCruzada8Threads(benchmark::State& state) { AvaliacaoCruzada(state, 8); }
BENCHMARK(BM_AvaliacaoCruzada)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvaliacaoCruzada8Threads)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime();

void SelecaoVariaveis(benchmark::State& state, int threads) {
  const int N = static_cast<int>(state.range(0));
  const auto p = korv::teste::ProblemaSimples(kSemente, N, 10, 10);
  auto dea = std::make_unique<korv::model::VariaveisDEA>();
  auto s = std::make_unique<korv::EstadoSelecao>();
  for (auto _ : state) {
    *dea = *p.dea;
    korv::ExecutaSelecao(*dea, *s,
                         {korv::engine::Modelo::CCR, korv::engine::Orientacao::Input, false, N + 1},
                         threads);
    benchmark::DoNotOptimize(dea->ObjInvertida[N]);
  }
  state.counters["selected"] = s->NumSelecionadas;
}
void BM_SelecaoVariaveis(benchmark::State& state) { SelecaoVariaveis(state, 1); }
void BM_SelecaoVariaveis8Threads(benchmark::State& state) { SelecaoVariaveis(state, 8); }
BENCHMARK(BM_SelecaoVariaveis)->Arg(150)->Arg(57)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelecaoVariaveis8Threads)->Arg(57)->Unit(benchmark::kMillisecond)->UseRealTime();

void Linha(const korv::bench::RelatorTempos& relator, const char* rotulo, const char* funcao,
           const char* args) {
  const auto* um = relator.Busca(funcao, args);
  const auto* oito = relator.Busca(std::string(funcao) + "8Threads", args);
  if (um == nullptr || oito == nullptr) return;
  std::printf("  %-28s %8.2f   on 8 threads %8.2f   %.1fx\n", rotulo, um->ms, oito->ms,
              um->ms / oito->ms);
}

void ImprimeTempos(const korv::bench::RelatorTempos& relator) {
  std::printf("\nOne thread and 8 threads, ms per run:\n");
  Linha(relator, "cross evaluation 150x10+10", "BM_AvaliacaoCruzada", "150");
  Linha(relator, "selection 57x10+10", "BM_SelecaoVariaveis", "57");
}

}  // namespace

int main(int argc, char** argv) { return korv::bench::RodaBenchmarks(argc, argv, ImprimeTempos); }
