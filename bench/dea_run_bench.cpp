// A full DEA run (standard and inverted loops) of 150 DMUs with 10 inputs and
// 10 outputs, for CCR and BCC in both orientations, against GLPK's simplex
// solving the same 300 LPs from scratch, and the engine's run again on 8
// threads. After the runs it prints how many times faster the engine is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/relator_tempos.h"
#include "engine/dea_run.h"
#include "engine/pl_certificado.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace {

using korv::engine::Fronteira;
using korv::engine::Modelo;
using korv::engine::Orientacao;

constexpr int kDMUs = 150, kInputs = 10, kOutputs = 10;
constexpr std::uint32_t kSemente = 2024;

struct Caso {
  Modelo modelo;
  Orientacao orientacao;
};
Caso CasoDe(const benchmark::State& state) {
  return {static_cast<Modelo>(state.range(0)), static_cast<Orientacao>(state.range(1))};
}
std::string NomeCaso(const benchmark::State& state) {
  const Caso c = CasoDe(state);
  return std::string(c.modelo == Modelo::BCC ? "BCC" : "CCR") +
         (c.orientacao == Orientacao::Output ? " output" : " input");
}

void BM_Engine(benchmark::State& state) {
  auto p = korv::teste::ProblemaSimples(kSemente, kDMUs, kInputs, kOutputs);
  const Caso c = CasoDe(state);
  for (auto _ : state) {
    korv::engine::LimpaResultados(*p.dea);
    korv::engine::ExecutaFronteiraPadrao(*p.dea, c.modelo, c.orientacao, false);
    korv::engine::ExecutaFronteiraInvertida(*p.dea, c.modelo, c.orientacao, false, kDMUs + 1);
    benchmark::DoNotOptimize(p.dea->MatResult[kDMUs][0]);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kDMUs);
  state.SetLabel(NomeCaso(state));
}

// The same run on 8 threads.
void BM_Engine8Threads(benchmark::State& state) {
  auto p = korv::teste::ProblemaSimples(kSemente, kDMUs, kInputs, kOutputs);
  const Caso c = CasoDe(state);
  for (auto _ : state) {
    korv::engine::LimpaResultados(*p.dea);
    korv::engine::ExecutaFronteiraPadrao(*p.dea, c.modelo, c.orientacao, false, 8);
    korv::engine::ExecutaFronteiraInvertida(*p.dea, c.modelo, c.orientacao, false, kDMUs + 1, 8);
    benchmark::DoNotOptimize(p.dea->MatResult[kDMUs][0]);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kDMUs);
  state.SetLabel(NomeCaso(state));
}

// GLPK builds each problem (rows, columns, bounds, matrix) and solves it; the
// plain statement of the LPs is written once, outside the timing.
void BM_GLPK(benchmark::State& state) {
  auto p = korv::teste::ProblemaSimples(kSemente, kDMUs, kInputs, kOutputs);
  const Caso c = CasoDe(state);
  std::vector<korv::teste::LPDenso> lps;
  for (Fronteira f : {Fronteira::Padrao, Fronteira::Invertida}) {
    for (int k = 1; k <= kDMUs; ++k) {
      lps.push_back(korv::teste::MontaLPReferencia(*p.dea, k, c.modelo, c.orientacao, f, false));
    }
  }
  for (auto _ : state) {
    for (const auto& lp : lps) benchmark::DoNotOptimize(korv::teste::ResolveGLPK(lp).z);
  }
  state.SetItemsProcessed(state.iterations() * 2 * kDMUs);
  state.SetLabel(NomeCaso(state));
}

// Data on which the prescribed pivoting alone goes wrong, each a whole run of
// both frontiers: 0 the uniform 150 x 10+10 problem above in BCC input (its
// inverted LPs stall in phase 1 until the pivot budget stops them), 1 columns
// in their own units (1e-3 .. 1e7, 50 x 5+4, CCR input), 2 assurance-region
// rows in equal pairs without scaling on 150 x 10+10 (phase 1 stalls), 3
// restriction rows that hold every input weight at 0 on the uniform problem
// (CCR input: no LP has a feasible point), 4 the same restrictions in BCC
// output (the free w keeps every LP feasible; Simplex stalls until the pivot
// budget stops it), 5 data with zeros at the file's floor and virtual-weight
// limits (optima that need weights of 1e6 and more; a few LPs are settled by
// the exact simplex). Each on one thread and on 8. The counters give the LPs
// per run that took the robust route.
void BM_DadosDificeis(benchmark::State& state) {
  using korv::teste::ClasseDados;
  using korv::teste::LinhasExtras;
  korv::teste::ProblemaAleatorio p;
  std::string rotulo;
  switch (state.range(0)) {
    case 0:
      p = korv::teste::ProblemaSimples(kSemente, kDMUs, kInputs, kOutputs);
      p.modelo = Modelo::BCC;
      rotulo = "ciclo: BCC input 150x10+10";
      break;
    case 1:
      p = korv::teste::ProblemaDaClasse(ClasseDados::Unidades, LinhasExtras::Nenhuma, 4);
      rotulo = "unidades: CCR input 50x5+4";
      break;
    case 2:
      p = korv::teste::ProblemaDaClasse(ClasseDados::Uniforme, LinhasExtras::RegiaoIgual, 2);
      rotulo = "regiao L=U: CCR output 150x10+10";
      break;
    case 3:
    case 4:
      p = korv::teste::ProblemaSimples(kSemente, kDMUs, kInputs, kOutputs);
      p.dea->NumRestricoes = kInputs;
      for (int r = 1; r <= kInputs; ++r) {
        p.dea->MatRestr[r].fill(0.0);
        p.dea->MatRestr[r][r] = 1.0;
      }
      if (state.range(0) == 4) {
        p.modelo = Modelo::BCC;
        p.orientacao = korv::engine::Orientacao::Output;
      }
      rotulo = state.range(0) == 3 ? "contraditorias: CCR input 150x10+10"
                                   : "contraditorias: BCC output 150x10+10";
      break;
    default:
      p = korv::teste::ProblemaDaClasse(ClasseDados::ZerosArquivo, LinhasExtras::Virtuais, 2);
      rotulo = "zeros e virtuais: semente 2";
      break;
  }
  const int threads = static_cast<int>(state.range(1));
  state.SetLabel(rotulo + (threads > 1 ? ", 8 threads" : ""));
  korv::model::VariaveisDEA& dea = *p.dea;
  korv::engine::ContagemRotas& conta = korv::engine::ContagemDaThread();
  conta = {};
  for (auto _ : state) {
    korv::engine::LimpaResultados(dea);
    korv::engine::ExecutaFronteiraPadrao(dea, p.modelo, p.orientacao, p.normalizar, threads);
    korv::engine::ExecutaFronteiraInvertida(dea, p.modelo, p.orientacao, p.normalizar,
                                            dea.NumDMU + 1, threads);
    benchmark::DoNotOptimize(dea.MatResult[1][0]);
  }
  const double execucoes = static_cast<double>(state.iterations());
  state.counters["robustas"] = conta.Robustas() / execucoes;
  state.counters["paradas"] = (conta.orcamentos + conta.repeticoes) / execucoes;
}
BENCHMARK(BM_DadosDificeis)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 8}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void Casos(benchmark::internal::Benchmark* b) {
  for (int modelo : {0, 1}) {
    for (int orientacao : {0, 1}) b->Args({modelo, orientacao});
  }
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Engine)->Apply(Casos);
BENCHMARK(BM_Engine8Threads)->Apply(Casos)->UseRealTime();
BENCHMARK(BM_GLPK)->Apply(Casos);

void ImprimeRazoes(const korv::bench::RelatorTempos& relator) {
  std::printf("\nGLPK / engine, the same 300 LPs (150 standard, 150 inverted):\n");
  for (const auto& [chave, e] : relator.Tempos()) {
    if (chave.first != "BM_Engine") continue;
    const auto* g = relator.Busca("BM_GLPK", chave.second);
    if (g == nullptr) continue;
    std::printf("  %-12s engine %8.2f ms   GLPK %8.2f ms   %.1fx faster\n", e.rotulo.c_str(), e.ms,
                g->ms, g->ms / e.ms);
    const auto* t = relator.Busca("BM_Engine8Threads", chave.second);
    if (t == nullptr) continue;
    std::printf("  %-12s engine on 8 threads %8.2f ms   %.1fx faster than GLPK on one\n",
                e.rotulo.c_str(), t->ms, g->ms / t->ms);
  }
}

}  // namespace

int main(int argc, char** argv) { return korv::bench::RodaBenchmarks(argc, argv, ImprimeRazoes); }
