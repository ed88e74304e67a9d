// The team of worker threads: workers wait for the next job's generation, run
// its task on their own bench and report back. Jobs come in quick succession
// (the loops of one analysis), so both sides spin a little before they sleep
// on a condition variable: a wake-up through it costs tens of microseconds.
#include "engine/equipe_threads.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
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

// How long a side spins before it sleeps.
constexpr auto Espera = std::chrono::microseconds(200);

void Pausa() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

// Spins until pronto() or Espera has passed; returns pronto().
template <class F>
bool Gira(F pronto) {
  const auto limite = std::chrono::steady_clock::now() + Espera;
  for (int i = 1;; ++i) {
    if (pronto()) return true;
    Pausa();
    if (i % 64 == 0 && std::chrono::steady_clock::now() > limite) return pronto();
  }
}

class Equipe {
 public:
  ~Equipe() { Encerra(); }
  void Executa(int trabalhadores, const TarefaEquipe& tarefa, const Bancada& propria,
               std::atomic<bool>& parar);
  int Tamanho();
  void Encerra();

 private:
  void Cresce(int trabalhadores);
  void Trabalha(Membro& w, int indice, std::uint64_t vista);
  void Falhou(std::exception_ptr erro);

  std::mutex umTrabalho_;  // held by the job running
  std::mutex m_;           // guards what follows
  std::condition_variable inicio_, fim_;
  std::vector<std::unique_ptr<Membro>> membros_;
  const TarefaEquipe* tarefa_ = nullptr;
  std::atomic<bool>* parar_ = nullptr;
  // The job's generation (high 32 bits) and the workers it calls, 0..n-1 (low
  // 32 bits), read at once so that a late worker never pairs one job's
  // generation with another's count; changed under m_.
  std::atomic<std::uint64_t> chamada_{0};
  std::atomic<int> pendentes_{0};  // of the workers called, the ones still running
  std::atomic<bool> encerrar_{false};
  std::exception_ptr erro_;
};

void Equipe::Cresce(int trabalhadores) {
  while (static_cast<int>(membros_.size()) < trabalhadores) {
    auto w = std::make_unique<Membro>();
    const int indice = static_cast<int>(membros_.size());
    w->thread = std::thread(&Equipe::Trabalha, this, std::ref(*w), indice, chamada_.load());
    membros_.push_back(std::move(w));
  }
}

// `vista` is the call that stood when the worker was started: not its job.
void Equipe::Trabalha(Membro& w, int indice, std::uint64_t vista) {
  for (;;) {
    auto novo = [&] { return encerrar_ || chamada_ != vista; };
    if (!Gira(novo)) {
      std::unique_lock<std::mutex> lk(m_);
      inicio_.wait(lk, novo);
    }
    if (encerrar_) break;
    vista = chamada_;
    if (indice >= static_cast<int>(vista & 0xFFFFFFFFu)) continue;
    ContagemDaThread() = {};
    try {
      (*tarefa_)(w.BancadaPropria());
    } catch (...) {
      Falhou(std::current_exception());
    }
    w.conta = ContagemDaThread();
    if (pendentes_.fetch_sub(1) == 1) {
      const std::lock_guard<std::mutex> lk(m_);
      fim_.notify_one();
    }
  }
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
    pendentes_ = trabalhadores;
    chamada_ = ((chamada_ >> 32) + 1) << 32 | static_cast<std::uint32_t>(trabalhadores);
  }
  inicio_.notify_all();
  try {
    tarefa(propria);
  } catch (...) {
    Falhou(std::current_exception());
  }
  auto prontos = [&] { return pendentes_ == 0; };
  if (!Gira(prontos)) {
    std::unique_lock<std::mutex> lk(m_);
    fim_.wait(lk, prontos);
  }
  ContagemRotas& conta = ContagemDaThread();
  for (int i = 0; i < trabalhadores; ++i) conta.Soma(membros_[i]->conta);
  const std::lock_guard<std::mutex> lk(m_);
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
