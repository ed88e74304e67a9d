// The engine's team of worker threads, kept for the whole program: started on
// the first job that asks for workers, grown when a job asks for more, joined
// at exit (each worker frees its GLPK environment before it ends). Each worker
// keeps its own bench (tableau, lists, status) from job to job.
//
// One job runs at a time: a job asked for while another runs, from another
// thread, waits for it to end (the program runs one analysis at a time). A
// task must not ask for a job itself. Workers only build and solve LPs: none
// ever touches a window.
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>

#include "model/dea_state.h"

namespace korv::engine {

// A thread's tableau, lists and status, on which it builds and solves its LPs.
struct Bancada {
  model::TTableau* T;
  model::TListaColunas* colunas;
  model::TListaLinhas* linhas;
  int* status;
};

// dea's own bench: MatSimplex, VarColuna, VarLinha, StatusSimplex.
Bancada BancadaDe(model::VariaveisDEA& dea);

// Solves the bench's tableau as a DEA LP (ResolveCertificado): m rows, the
// last m3 equalities, n variables. Returns the status.
int ResolveNaBancada(const Bancada& b, int m, int n, int m3 = 1);

using TarefaEquipe = std::function<void(const Bancada&)>;

// Runs tarefa once on each of `trabalhadores` workers of the team, each on its
// own bench, and once on the calling thread on `propria`; returns when all
// have ended. What the workers counted (ContagemDaThread) in it is added to the
// caller's counts. When any of them throws, `parar` is set at once (for the
// others to stop taking work) and the first exception thrown is rethrown here
// once all have ended.
void ExecutaNaEquipe(int trabalhadores, const TarefaEquipe& tarefa, const Bancada& propria,
                     std::atomic<bool>& parar);

// The workers the team has started so far.
int TrabalhadoresDaEquipe();

// Joins every worker; the next job starts the team anew. Runs at exit.
void EncerraEquipe();

// resolve(b, k) for k = 1..N. On threads > 1, items 1..N-1 are shared out
// among the calling thread, on `propria`, and min(threads, N-1)-1 workers of
// the team, each on its own bench; the calling thread then solves item N on
// `propria`, so that the bench and the thread's last solve end as in the
// sequential loop. When resolve(b, k) writes only what belongs to item k
// besides the bench, and builds its LP afresh, nothing depends on the thread.
// On an exception the items stop being taken, item N is not solved and the
// first one thrown reaches the caller.
template <class F>
void PorDMU(int N, int threads, const Bancada& propria, F&& resolve) {
  const int trabalhadores = std::min(threads, N - 1) - 1;
  if (trabalhadores <= 0) {
    for (int k = 1; k <= N; ++k) resolve(propria, k);
    return;
  }
  std::atomic<int> proxima{1};
  std::atomic<bool> parar{false};
  const TarefaEquipe laco = [&](const Bancada& b) {
    for (int k = proxima++; k < N && !parar; k = proxima++) resolve(b, k);
  };
  ExecutaNaEquipe(trabalhadores, laco, propria, parar);
  resolve(propria, N);
}

}  // namespace korv::engine
