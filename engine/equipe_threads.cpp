// The team of worker threads: workers wait on a condition variable for the
// next job's generation, run its task on their own bench and report back.
#include "engine/equipe_threads.h"

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/pl_certificado.h"

namespace korv::engine {
namespace {

// One worker: its bench, what it counted in the last job, and its thread.
struct Membro {
  model::TTableau T{};
  model::TListaColunas colunas{};
  model::TListaLinhas linhas{};
  int status = 0;
  ContagemRotas conta;
  std::thread thread;

  Bancada BancadaPropria() { return {&T, &colunas, &linhas, &status}; }
};

class Equipe {
 public:
  ~Equipe() { Encerra(); }
  void Executa(int trabalhadores, const TarefaEquipe& tarefa, const Bancada& propria,
               std::atomic<bool>& parar);
  int Tamanho();
  void Encerra();

 private:
  void Cresce(int trabalhadores);
  void Trabalha(Membro& w, int indice);
  void Falhou(std::exception_ptr erro);

  std::mutex umTrabalho_;  // held by the job running
  std::mutex m_;           // guards what follows
  std::condition_variable inicio_, fim_;
  std::vector<std::unique_ptr<Membro>> membros_;
  const TarefaEquipe* tarefa_ = nullptr;
  std::atomic<bool>* parar_ = nullptr;
  int convocados_ = 0;  // workers 0..convocados_-1 take part in the job
  int pendentes_ = 0;   // of those, the ones still running it
  unsigned long geracao_ = 0;
  bool encerrar_ = false;
  std::exception_ptr erro_;
};

void Equipe::Cresce(int trabalhadores) {
  while (static_cast<int>(membros_.size()) < trabalhadores) {
    auto w = std::make_unique<Membro>();
    const int indice = static_cast<int>(membros_.size());
    w->thread = std::thread(&Equipe::Trabalha, this, std::ref(*w), indice);
    membros_.push_back(std::move(w));
  }
}

void Equipe::Trabalha(Membro& w, int indice) {
  unsigned long vista = 0;
  std::unique_lock<std::mutex> lk(m_);
  for (;;) {
    inicio_.wait(lk, [&] { return encerrar_ || (geracao_ != vista && indice < convocados_); });
    if (encerrar_) break;
    vista = geracao_;
    const TarefaEquipe& tarefa = *tarefa_;
    lk.unlock();
    ContagemDaThread() = {};
    std::exception_ptr erro;
    try {
      tarefa(w.BancadaPropria());
    } catch (...) {
      erro = std::current_exception();
    }
    w.conta = ContagemDaThread();
    if (erro) Falhou(erro);
    lk.lock();
    if (--pendentes_ == 0) fim_.notify_one();
  }
  lk.unlock();
  LiberaAmbienteDaThread();
}

void Equipe::Falhou(std::exception_ptr erro) {
  parar_->store(true);
  const std::lock_guard<std::mutex> lk(m_);
  if (!erro_) erro_ = std::move(erro);
}

void Equipe::Executa(int trabalhadores, const TarefaEquipe& tarefa, const Bancada& propria,
                     std::atomic<bool>& parar) {
  const std::lock_guard<std::mutex> umPorVez(umTrabalho_);
  Cresce(trabalhadores);
  {
    const std::lock_guard<std::mutex> lk(m_);
    tarefa_ = &tarefa;
    parar_ = &parar;
    convocados_ = pendentes_ = trabalhadores;
    ++geracao_;
  }
  inicio_.notify_all();
  try {
    tarefa(propria);
  } catch (...) {
    Falhou(std::current_exception());
  }
  std::unique_lock<std::mutex> lk(m_);
  fim_.wait(lk, [&] { return pendentes_ == 0; });
  convocados_ = 0;
  ContagemRotas& conta = ContagemDaThread();
  for (int i = 0; i < trabalhadores; ++i) conta.Soma(membros_[i]->conta);
  if (erro_) std::rethrow_exception(std::exchange(erro_, nullptr));
}

int Equipe::Tamanho() {
  const std::lock_guard<std::mutex> umPorVez(umTrabalho_);
  return static_cast<int>(membros_.size());
}

void Equipe::Encerra() {
  const std::lock_guard<std::mutex> umPorVez(umTrabalho_);
  {
    const std::lock_guard<std::mutex> lk(m_);
    encerrar_ = true;
  }
  inicio_.notify_all();
  for (const auto& w : membros_) w->thread.join();
  membros_.clear();
  encerrar_ = false;
}

Equipe& EquipeDoPrograma() {
  static Equipe equipe;
  return equipe;
}

}  // namespace

Bancada BancadaDe(model::VariaveisDEA& dea) {
  return {&dea.MatSimplex, &dea.VarColuna, &dea.VarLinha, &dea.StatusSimplex};
}

int ResolveNaBancada(const Bancada& b, int m, int n, int m3) {
  return ResolveCertificado(*b.T, m, n, m3, *b.status, *b.colunas, *b.linhas);
}

void ExecutaNaEquipe(int trabalhadores, const TarefaEquipe& tarefa, const Bancada& propria,
                     std::atomic<bool>& parar) {
  EquipeDoPrograma().Executa(trabalhadores, tarefa, propria, parar);
}

int TrabalhadoresDaEquipe() { return EquipeDoPrograma().Tamanho(); }

void EncerraEquipe() { EquipeDoPrograma().Encerra(); }

}  // namespace korv::engine
