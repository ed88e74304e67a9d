// The cross evaluation and the variable selection on several threads against
// one thread, bit for bit, on classes of data that take the robust route too
// (GLPK then runs on the workers); and the engine's team of worker threads
// itself: the same answers from a team kept over many runs as from a fresh
// one, and an exception in a task, which reaches the caller and leaves the
// team working.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/avaliacao_cruzada.h"
#include "engine/equipe_threads.h"
#include "engine/pl_certificado.h"
#include "engine/selecao_variaveis.h"
#include "model/estado_selecao.h"
#include "tests/engine/problemas_aleatorios.h"

namespace korv {
namespace {

using engine::ContagemRotas;
using teste::ClasseDados;
using teste::LinhasExtras;

template <class T>
bool MesmosBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ComparaContagens(const ContagemRotas& a, const ContagemRotas& b, const std::string& caso) {
  EXPECT_EQ(a.total, b.total) << caso;
  EXPECT_EQ(a.Robustas(), b.Robustas()) << caso;
  EXPECT_EQ(a.repeticoes + a.orcamentos, b.repeticoes + b.orcamentos) << caso;
  EXPECT_EQ(a.ultima.pivos, b.ultima.pivos) << caso;
}

// What the shared variables hold after an LP loop on MatSimplex.
void ComparaSimplex(const model::VariaveisDEA& a, const model::VariaveisDEA& b,
                    const std::string& caso) {
  EXPECT_TRUE(MesmosBits(a.MatSimplex, b.MatSimplex)) << caso << " MatSimplex";
  EXPECT_EQ(a.VarColuna, b.VarColuna) << caso;
  EXPECT_EQ(a.VarLinha, b.VarLinha) << caso;
  EXPECT_EQ(a.StatusSimplex, b.StatusSimplex) << caso;
}

struct AvCruz {
  std::unique_ptr<model::VariaveisDEA> dea;
  std::unique_ptr<model::TVetDMU> ef = std::make_unique<model::TVetDMU>();
  std::unique_ptr<model::TMatDEA> pesos = std::make_unique<model::TMatDEA>();
  std::unique_ptr<TMatAvCruz> mat = std::make_unique<TMatAvCruz>();
  ContagemRotas conta;
};

AvCruz ExecutaAvCruz(const model::VariaveisDEA& problema, int threads) {
  AvCruz r;
  r.dea = std::make_unique<model::VariaveisDEA>(problema);
  engine::ContagemDaThread() = {};
  ExecutaAvaliacaoCruzada(*r.dea, *r.ef, *r.pesos, *r.mat, threads);
  r.conta = engine::ContagemDaThread();
  return r;
}

void ComparaAvCruz(const AvCruz& a, const AvCruz& b, const std::string& caso) {
  EXPECT_TRUE(MesmosBits(*a.ef, *b.ef)) << caso << " ef";
  EXPECT_TRUE(MesmosBits(*a.pesos, *b.pesos)) << caso << " pesos";
  EXPECT_TRUE(MesmosBits(*a.mat, *b.mat)) << caso << " mat";
  ComparaSimplex(*a.dea, *b.dea, caso);
  ComparaContagens(a.conta, b.conta, caso);
}

struct Selecao {
  std::unique_ptr<model::VariaveisDEA> dea;
  std::unique_ptr<EstadoSelecao> s = std::make_unique<EstadoSelecao>();
  ContagemRotas conta;
};

Selecao ExecutaSel(const teste::ProblemaAleatorio& p, int threads) {
  Selecao r;
  r.dea = std::make_unique<model::VariaveisDEA>(*p.dea);
  engine::ContagemDaThread() = {};
  const OpcoesSelecao op{p.modelo, p.orientacao, p.normalizar, p.dea->NumDMU + 1};
  ExecutaSelecao(*r.dea, *r.s, op, threads);
  r.conta = engine::ContagemDaThread();
  return r;
}

void ComparaSelecao(const Selecao& a, const Selecao& b, const std::string& caso) {
  const EstadoSelecao &s = *a.s, &t = *b.s;
  EXPECT_TRUE(MesmosBits(s.MatEfCand, t.MatEfCand)) << caso << " MatEfCand";
  EXPECT_TRUE(MesmosBits(s.MatCriterios, t.MatCriterios)) << caso << " MatCriterios";
  EXPECT_EQ(s.OrdemVar, t.OrdemVar) << caso;
  EXPECT_EQ(s.NumSelecionadas, t.NumSelecionadas) << caso;
  EXPECT_EQ(s.Candidatos, t.Candidatos) << caso;
  EXPECT_EQ(s.NumCandidatos, t.NumCandidatos) << caso;
  EXPECT_TRUE(MesmosBits(s.TableauSel, t.TableauSel)) << caso << " TableauSel";
  EXPECT_EQ(s.NaoBasicasSel, t.NaoBasicasSel) << caso;
  EXPECT_EQ(s.BasicasSel, t.BasicasSel) << caso;
  EXPECT_EQ(s.StatusSel, t.StatusSel) << caso;
  EXPECT_TRUE(MesmosBits(s.RestrSel, t.RestrSel)) << caso << " RestrSel";
  EXPECT_EQ(s.NumRestrSel, t.NumRestrSel) << caso;
  EXPECT_EQ(s.EmVigor, t.EmVigor) << caso;
  const model::VariaveisDEA &d = *a.dea, &e = *b.dea;
  EXPECT_TRUE(MesmosBits(d.MatResult, e.MatResult)) << caso << " MatResult";
  EXPECT_TRUE(MesmosBits(d.EfPadrao, e.EfPadrao)) << caso << " EfPadrao";
  EXPECT_TRUE(MesmosBits(d.ObjInvertida, e.ObjInvertida)) << caso << " ObjInvertida";
  EXPECT_TRUE(MesmosBits(d.MatDados, e.MatDados)) << caso << " MatDados";
  EXPECT_EQ(d.NumInputs, e.NumInputs) << caso;
  EXPECT_EQ(d.NumOutputs, e.NumOutputs) << caso;
  ComparaSimplex(d, e, caso);
  ComparaContagens(a.conta, b.conta, caso);
}

struct Caso {
  ClasseDados classe;
  LinhasExtras extras;
  int semente;
  // The selection on the first DMUs only, at most 3(I+O-1), so that it scores
  // candidates.
  int dmusSelecao;
};

// Every model and orientation among the seeds; zeros and own units take the
// robust route; the scaled region rows reach the selection's inverted frontier.
constexpr Caso kCasos[] = {
    {ClasseDados::Uniforme, LinhasExtras::Nenhuma, 1, 40},
    {ClasseDados::ZerosArquivo, LinhasExtras::Nenhuma, 2, 27},
    {ClasseDados::ZerosGrade, LinhasExtras::RegiaoEscalada, 3, 27},
    {ClasseDados::Unidades, LinhasExtras::Regiao, 4, 24},
    {ClasseDados::InteirosEmpates, LinhasExtras::Nenhuma, 1, 12},
    {ClasseDados::Identicas, LinhasExtras::Nenhuma, 2, 21},
};

teste::ProblemaAleatorio ProblemaDoCaso(const Caso& c) {
  return teste::ProblemaDaClasse(c.classe, c.extras, c.semente);
}

std::string NomeCaso(const Caso& c, int threads) {
  return "classe " + std::to_string(static_cast<int>(c.classe)) + " extras " +
         std::to_string(static_cast<int>(c.extras)) + " semente " + std::to_string(c.semente) +
         ", " + std::to_string(threads) + " threads";
}

TEST(Threads, AvaliacaoCruzadaIgualAUmaThread) {
  long robustas = 0;
  for (const Caso& c : kCasos) {
    const teste::ProblemaAleatorio p = ProblemaDoCaso(c);
    const AvCruz um = ExecutaAvCruz(*p.dea, 1);
    for (int threads : {3, 8}) {
      const AvCruz varias = ExecutaAvCruz(*p.dea, threads);
      ComparaAvCruz(um, varias, NomeCaso(c, threads));
      robustas += varias.conta.Robustas();
    }
  }
  EXPECT_GT(robustas, 0);
}

TEST(Threads, SelecaoIgualAUmaThread) {
  long robustas = 0;
  for (const Caso& c : kCasos) {
    teste::ProblemaAleatorio p = ProblemaDoCaso(c);
    p.dea->NumDMU = std::min(p.dea->NumDMU, c.dmusSelecao);
    const Selecao um = ExecutaSel(p, 1);
    EXPECT_GT(um.s->MatCriterios[CritMedia][1], 0.0) << NomeCaso(c, 1) << ": nothing scored";
    for (int threads : {3, 8}) {
      const Selecao varias = ExecutaSel(p, threads);
      ComparaSelecao(um, varias, NomeCaso(c, threads));
      robustas += varias.conta.Robustas();
    }
  }
  EXPECT_GT(robustas, 0);
}

// A fresh team (2 workers, grown to 7) and the same team after runs of other
// problems on other thread counts give the same answers.
TEST(Threads, EquipeReusadaIgualANova) {
  teste::ProblemaAleatorio p = ProblemaDoCaso(kCasos[2]);
  p.dea->NumDMU = 27;
  engine::EncerraEquipe();
  EXPECT_EQ(engine::TrabalhadoresDaEquipe(), 0);
  const AvCruz cruzadaNova = ExecutaAvCruz(*p.dea, 3);
  EXPECT_EQ(engine::TrabalhadoresDaEquipe(), 2);
  const Selecao selecaoNova = ExecutaSel(p, 8);
  EXPECT_EQ(engine::TrabalhadoresDaEquipe(), 7);
  for (int execucao = 0; execucao < 12; ++execucao) {
    teste::ProblemaAleatorio outro = teste::ProblemaVariado(100 + execucao);
    outro.dea->NumRestrVirtuais = 0;
    const int threads = 2 + execucao % 7;
    ExecutaAvCruz(*outro.dea, threads);
    if (outro.dea->NumInputs >= 1 && outro.dea->NumOutputs >= 1) ExecutaSel(outro, threads);
  }
  EXPECT_EQ(engine::TrabalhadoresDaEquipe(), 7);
  ComparaAvCruz(cruzadaNova, ExecutaAvCruz(*p.dea, 3), "cruzada, equipe reusada");
  ComparaSelecao(selecaoNova, ExecutaSel(p, 8), "selecao, equipe reusada");
}

// An exception thrown on a worker's bench, or on the calling thread's, reaches
// the caller once every thread has stopped; the other threads stop taking
// items, the last item is not solved, and the team runs the next job as before.
// The side that does not throw waits for the throw and takes its time over
// every item, so that both sides take part.
TEST(Threads, ExcecaoDeUmaTarefaChegaAoChamador) {
  auto dea = std::make_unique<model::VariaveisDEA>();
  const engine::Bancada propria = engine::BancadaDe(*dea);
  for (const bool naPropria : {false, true}) {
    const std::string caso = naPropria ? "na thread que chama" : "num trabalhador";
    std::atomic<bool> lancou{false}, ultimoFeito{false};
    std::atomic<int> feitos{0};
    try {
      engine::PorDMU(100, 8, propria, [&](const engine::Bancada& b, int k) {
        if (k == 100) ultimoFeito = true;
        if ((b.T == propria.T) == naPropria) {
          lancou = true;
          throw std::runtime_error(caso);
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!lancou && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++feitos;
      });
      ADD_FAILURE() << caso << ": no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), caso);
    }
    EXPECT_FALSE(ultimoFeito) << caso;
    EXPECT_LT(feitos, 50) << caso;
  }
  const teste::ProblemaAleatorio p = ProblemaDoCaso(kCasos[1]);
  ComparaAvCruz(ExecutaAvCruz(*p.dea, 1), ExecutaAvCruz(*p.dea, 8), "depois da excecao");
}

}  // namespace
}  // namespace korv
