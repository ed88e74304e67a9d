// The console report of a benchmark binary that prints a summary at the end:
// it keeps the real time per run of every benchmark (the median when
// repetitions are asked for, otherwise the fastest repetition) and its label,
// by function name and arguments.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korv::bench {

class RelatorTempos : public benchmark::ConsoleReporter {
 public:
  struct Tempo {
    double ms = 0.0;
    std::string rotulo;
  };
  using Chave = std::pair<std::string, std::string>;  // function name, arguments

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!mediana && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
      const double ms = r.GetAdjustedRealTime();
      auto [it, novo] = tempos_.try_emplace({r.run_name.function_name, r.run_name.args},
                                            Tempo{ms, r.report_label});
      if (mediana || (!novo && ms < it->second.ms)) it->second.ms = ms;
    }
  }

  const std::map<Chave, Tempo>& Tempos() const { return tempos_; }
  const Tempo* Busca(const std::string& funcao, const std::string& args) const {
    const auto it = tempos_.find({funcao, args});
    return it == tempos_.end() ? nullptr : &it->second;
  }

 private:
  std::map<Chave, Tempo> tempos_;
};

// Runs the benchmarks the command line asks for, then prints the summary.
inline int RodaBenchmarks(int argc, char** argv,
                          const std::function<void(const RelatorTempos&)>& resumo) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RelatorTempos relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  resumo(relator);
  benchmark::Shutdown();
  return 0;
}

}  // namespace korv::bench
