// The DEA run: the grid into MatDados, then the standard-frontier and the
// inverted-frontier LP of every DMU on MatSimplex.
#include "engine/dea_run.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "engine/pl_certificado.h"
#include "platform/rtl/convert.h"

namespace korv::engine {
namespace {

// The grid must fit MatDados: rows 1..150, columns 1..20.
void VerificaGrade(const VistaGrade& grade) {
  if (grade.RowCount() - 1 > model::MaxDMU) throw ELimiteDEA(MsgMaxDMU);
  if (grade.ColCount() - 1 > model::MaxVariaveis) throw ELimiteDEA(MsgMaxVariaveis);
}

int Restricoes(const model::VariaveisDEA& dea) { return std::max(dea.NumRestricoes, 0); }

// One thread's tableau, lists and status.
struct Bancada {
  model::TTableau* T;
  model::TListaColunas* colunas;
  model::TListaLinhas* linhas;
  int* status;
};
Bancada BancadaDe(model::VariaveisDEA& dea) {
  return {&dea.MatSimplex, &dea.VarColuna, &dea.VarLinha, &dea.StatusSimplex};
}

// Solves the tableau as a DEA LP: m-1 less-or-equal rows and the normalisation row.
void Resolve(const Bancada& b, int m, int n) {
  ResolveCertificado(*b.T, m, n, 1, *b.status, *b.colunas, *b.linhas);
}

// DMU k's LP of one frontier and, when there are any, its restriction rows;
// returns n.
int MontaComRestricoes(const model::VariaveisDEA& dea, const TableauLP& t, int k, Modelo modelo,
                       Orientacao orientacao, Fronteira fronteira, bool normalizar) {
  const DadosDEA d = DadosDe(dea);
  const int n = fronteira == Fronteira::Padrao ? MontaModeloPadrao(t, d, k, modelo, orientacao)
                                               : MontaModeloInvertido(t, d, k, modelo, orientacao);
  if (Restricoes(dea) > 0) {
    AplicaRestricoes(t, d, n, dea.MatRestr, dea.NumRestricoes, fronteira, normalizar);
  }
  return n;
}

// DMU k's standard-frontier LP on the bench b; reads dea, writes only MatResult[k].
int PadraoEm(model::VariaveisDEA& dea, const Bancada& b, int k, Modelo modelo,
             Orientacao orientacao, bool normalizar) {
  const TableauLP t = TableauDe(*b.T);
  const DadosDEA d = DadosDe(dea);
  const int R = Restricoes(dea);
  const int n = MontaComRestricoes(dea, t, k, modelo, orientacao, Fronteira::Padrao, normalizar);
  const int V =
      dea.NumRestrVirtuais > 0 ? AplicaVirtuais(t, d, k, n, dea.NumRestricoes, dea.LimVirtuais) : 0;
  const int m = dea.NumDMU + R + V + 1;
  Resolve(b, m, n);
  if (*b.status == StatusOtimo) {
    ExtraiResultado(t, b.colunas->data(), b.linhas->data(), dea.NumDMU, n, m, dea.MatResult[k]);
  } else {
    dea.MatResult[k][0] = MarcadorSemOtimo;
  }
  return *b.status;
}

// DMU k's inverted-frontier LP on the bench b; reads dea, writes only ObjInvertida[k].
int InvertidoEm(model::VariaveisDEA& dea, const Bancada& b, int k, Modelo modelo,
                Orientacao orientacao, bool normalizar) {
  const TableauLP t = TableauDe(*b.T);
  const int R = Restricoes(dea);
  const int n = MontaComRestricoes(dea, t, k, modelo, orientacao, Fronteira::Invertida, normalizar);
  const int m = dea.NumDMU + R + 1;
  // Only the optimum is kept, so input orientation's LP is solved in the
  // layout that pivots fast (same LP, same optimum).
  if (orientacao == Orientacao::Input) PoeOutputsPrimeiro(t, dea.NumInputs, dea.NumOutputs, m);
  Resolve(b, m, n);
  dea.ObjInvertida[k] = t(0, 0);
  return *b.status;
}

// A worker's own bench and what its thread counted.
struct Trabalhador {
  std::unique_ptr<model::TTableau> T = std::make_unique<model::TTableau>();
  model::TListaColunas colunas{};
  model::TListaLinhas linhas{};
  int status = 0;
  ContagemRotas conta;
  std::exception_ptr erro;
};

// resolve(bancada, k) for k = 1..N. On threads > 1, DMUs 1..N-1 are shared out
// among the calling thread and threads-1 workers, each on its own bench; the
// calling thread solves DMU N last on dea's own, so that MatSimplex, the lists,
// the status and the thread's last solve end as in the sequential loop. Every
// LP is solved from what its writer puts in the tableau, so the results do not
// depend on the thread. The workers' route counts are added to the caller's.
template <class F>
void PorDMU(model::VariaveisDEA& dea, int threads, F resolve) {
  const int N = dea.NumDMU;
  const Bancada propria = BancadaDe(dea);
  const int trabalhadores = std::min(threads, N - 1) - 1;
  if (trabalhadores <= 0) {
    for (int k = 1; k <= N; ++k) resolve(propria, k);
    return;
  }
  std::atomic<int> proxima{1};
  std::atomic<bool> parar{false};
  auto laco = [&](const Bancada& b) {
    for (int k = proxima++; k < N && !parar; k = proxima++) resolve(b, k);
  };
  std::vector<Trabalhador> bancadas(static_cast<std::size_t>(trabalhadores));
  std::vector<std::thread> threadsAbertas;
  threadsAbertas.reserve(bancadas.size());
  for (Trabalhador& w : bancadas) {
    threadsAbertas.emplace_back([&laco, &parar, &w] {
      try {
        laco(Bancada{w.T.get(), &w.colunas, &w.linhas, &w.status});
      } catch (...) {
        w.erro = std::current_exception();
        parar = true;
      }
      w.conta = ContagemDaThread();
      LiberaAmbienteDaThread();
    });
  }
  std::exception_ptr erro;
  try {
    laco(propria);
  } catch (...) {
    erro = std::current_exception();
    parar = true;
  }
  for (std::thread& t : threadsAbertas) t.join();
  ContagemRotas& conta = ContagemDaThread();
  for (const Trabalhador& w : bancadas) {
    conta.Soma(w.conta);
    if (!erro && w.erro) erro = w.erro;
  }
  if (erro) std::rethrow_exception(erro);
  resolve(propria, N);
}

}  // namespace

void LeDadosGrade(model::VariaveisDEA& dea, const VistaGrade& grade) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  VerificaGrade(grade);
  const int variaveis = dea.NumInputs + dea.NumOutputs;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    for (int c = 1; c <= variaveis; ++c) dea.MatDados[i][c] = 0.0;
  }
  const int linhas = grade.RowCount();
  const int colunas = grade.ColCount();
  for (int r = 1; r < linhas; ++r) {
    for (int c = 1; c < colunas; ++c) {
      const double valor = rtl::StrToFloat(rtl::Trim(grade.Cell(c, r)));
      dea.MatDados[r][c] = valor < PisoDadosGrade ? PisoDadosGrade : valor;
    }
  }
}

void LimpaResultados(model::VariaveisDEA& dea) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  const int ultima = 2 * (dea.NumInputs + dea.NumOutputs) + dea.NumDMU + 2;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    std::fill(dea.MatResult[i].begin(), dea.MatResult[i].begin() + ultima + 1, 0.0);
  }
}

int ResolvePadraoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                     bool normalizar) {
  return PadraoEm(dea, BancadaDe(dea), k, modelo, orientacao, normalizar);
}

int ResolveInvertidoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                        bool normalizar) {
  return InvertidoEm(dea, BancadaDe(dea), k, modelo, orientacao, normalizar);
}

void ExecutaFronteiraPadrao(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                            bool normalizar, int threads) {
  VerificaLimites(dea);
  PorDMU(dea, threads,
         [&](const Bancada& b, int k) { PadraoEm(dea, b, k, modelo, orientacao, normalizar); });
}

model::TLinhaDEA EscalaDaFronteiraPadrao(const model::VariaveisDEA& dea, bool normalizar) {
  if (Restricoes(dea) == 0 || !normalizar) return {};
  return FatoresEscala(DadosDe(dea), PisoEscalaPadrao);
}

void ExecutaFronteiraInvertida(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                               bool normalizar, int linhasGrade, int threads) {
  VerificaLimites(dea);
  const int limpar = std::clamp(linhasGrade - 1, 0, model::MaxDMU);
  for (int k = 1; k <= limpar; ++k) dea.ObjInvertida[k] = 0.0;
  PorDMU(dea, threads,
         [&](const Bancada& b, int k) { InvertidoEm(dea, b, k, modelo, orientacao, normalizar); });
}

model::TLinhaDEA ExecutaDEA(model::VariaveisDEA& dea, const VistaGrade& grade, Modelo modelo,
                            Orientacao orientacao, bool normalizar, int threads) {
  VerificaLimites(dea);
  if (!dea.DadosDeArquivo) VerificaGrade(grade);
  LimpaResultados(dea);
  if (!dea.DadosDeArquivo) LeDadosGrade(dea, grade);
  ExecutaFronteiraPadrao(dea, modelo, orientacao, normalizar, threads);
  const model::TLinhaDEA escala = EscalaDaFronteiraPadrao(dea, normalizar);
  ExecutaFronteiraInvertida(dea, modelo, orientacao, normalizar, grade.RowCount(), threads);
  return escala;
}

int ThreadsDaMaquina() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool UsaLinhasVirtuais(const model::VariaveisDEA& dea) {
  return dea.NumRestrVirtuais > 0 && dea.NumDMU > 0;
}

}  // namespace korv::engine
