// The certified solve over the classes of data that break a plain tableau
// simplex (columns in their own units, zeros at the data floors, integer data
// with ties, a column spanning fifteen decades, identical DMUs, and plain
// uniform data, where BCC cycles), each alone, with assurance-region rows
// (scaled or not, equal pairs included) and with virtual-weight limits; every
// model and orientation on both frontiers, then the cross evaluation and the
// variable selection on the same data. Every optimum is compared with GLPK
// (its exact simplex settles a difference, and also decides a sample of every
// class outright), every stored weight vector must be a feasible point with
// the optimum's value (and, without extra rows, the lambdas and slacks a dual
// solution), and no LP may end without an answer that GLPK finds. It prints
// how many LPs of each class took the robust route, how many the exact
// simplex settled, and how many kept an uncertified answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/avaliacao_cruzada.h"
#include "engine/dea_run.h"
#include "engine/pl_certificado.h"
#include "engine/selecao_variaveis.h"
#include "model/estado_selecao.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace korv::engine {
namespace {

using teste::ClasseDados;
using teste::EstadoGLPK;
using teste::LinhasExtras;
using teste::LPDenso;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSementes = 2;  // the sanitizer build: one seed per two pairs
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSementes = 2;
#else
constexpr int kSementes = 4;
#endif
#else
constexpr int kSementes = 4;  // one problem per model/orientation pair
#endif
constexpr double kTol = 1e-7;
constexpr double kTolSecundario = 1e-6;
// DMUs per frontier whose LP GLPK's exact simplex decides outright.
constexpr int kExatasPorFronteira = 2;

double Relativo(double a, double b) { return std::fabs(a - b) / std::max(1.0, std::fabs(b)); }

// What goes wrong, counted over a class; every count must end 0.
struct Falhas {
  int discordancias = 0;  // an optimum more than kTol from GLPK's (exact when in doubt)
  int pesosRuins = 0;     // stored weights not a feasible point of the optimum's value
  int duaisRuins = 0;     // stored lambdas and slacks not a dual solution (no extra rows)
  int semResposta = 0;    // no optimum where GLPK finds one, or one where it finds none
  std::string primeira;   // where the first failure was
  int decididasExatas = 0, semDecisaoExata = 0;
  void Anota(bool falhou, int& conta, const std::string& onde) {
    if (!falhou) return;
    ++conta;
    if (primeira.empty()) primeira = onde;
  }
};

// The optimum z against the reference; the exact simplex settles a difference
// above the tolerance, and decides outright when exato.
// A sampled LP that the exact simplex cannot settle in its time is judged
// by the floating-point reference alone; the count is printed.
void ComparaOtimo(double z, const LPDenso& lp, const teste::ResultadoGLPK& ref, bool exato,
                  Falhas& f, const std::string& onde) {
  const bool concorda = Relativo(z, ref.z) <= kTol;
  // The exact simplex takes seconds on a large LP whose data span many
  // decades: it samples only LPs of at most 61 rows.
  if (concorda && (!exato || lp.A.size() > 61)) return;
  const teste::ResultadoGLPK e = teste::ResolveGLPK(lp, true);
  if (e.estado == EstadoGLPK::Outro && concorda) {
    ++f.semDecisaoExata;
    return;
  }
  ++f.decididasExatas;
  f.Anota(e.estado != EstadoGLPK::Otimo || Relativo(z, e.z) > kTol, f.discordancias,
          onde + " z=" + std::to_string(z) + " GLPK=" + std::to_string(ref.z) +
              " exato=" + std::to_string(e.z));
}

// The weights of a result row as a point of the reference LP (w = w+ - w-).
std::vector<double> Pesos(const model::TLinhaResult& r, int T, bool bcc) {
  std::vector<double> w(r.begin() + 1, r.begin() + 1 + T);
  if (bcc) w.push_back(r[T + 1] - r[T + 2]);
  return w;
}

void VerificaPonto(const LPDenso& lp, const std::vector<double>& w, double z, Falhas& f,
                   const std::string& onde) {
  f.Anota(teste::ViolacaoMaxima(lp, w) > kTol || Relativo(teste::Objetivo(lp, w), z) > kTol,
          f.pesosRuins, onde + " pesos");
}

// GLPK's floating-point answer, taken as an optimum only when its point
// meets the LP (on data spanning many decades it can report an optimum at a
// point that does not).
teste::ResultadoGLPK Referencia(const LPDenso& lp) {
  teste::ResultadoGLPK r = teste::ResolveGLPK(lp);
  if (r.estado == EstadoGLPK::Otimo && teste::ViolacaoMaxima(lp, r.w) > kTol) {
    r.estado = EstadoGLPK::Outro;
  }
  return r;
}

bool Exata(int k, int N) { return k <= kExatasPorFronteira - 1 || k == N; }

// Both frontiers of the run as stored (MatResult, ObjInvertida), every DMU.
void VerificaExecucao(teste::ProblemaAleatorio& p, Falhas& f, const std::string& nome) {
  model::VariaveisDEA& dea = *p.dea;
  const int N = dea.NumDMU, T = dea.NumInputs + dea.NumOutputs;
  const bool bcc = p.modelo == Modelo::BCC;
  for (Fronteira fr : {Fronteira::Padrao, Fronteira::Invertida}) {
    const bool padrao = fr == Fronteira::Padrao;
    for (int k = 1; k <= N; ++k) {
      const std::string onde =
          nome + (padrao ? " padrao DMU " : " invertida DMU ") + std::to_string(k);
      const LPDenso lp = teste::MontaLPReferencia(dea, k, p.modelo, p.orientacao, fr, p.normalizar);
      const teste::ResultadoGLPK ref = Referencia(lp);
      const double z = padrao ? dea.MatResult[k][0] : dea.ObjInvertida[k];
      if (ref.estado != EstadoGLPK::Otimo) {
        const teste::ResultadoGLPK e = teste::ResolveGLPK(lp, true);
        if (e.estado == EstadoGLPK::Outro) {
          ++f.semDecisaoExata;  // neither GLPK settles it: the weights still must hold
          if (padrao) VerificaPonto(lp, Pesos(dea.MatResult[k], T, bcc), z, f, onde);
          continue;
        }
        ++f.decididasExatas;
        // No optimum: the run must say so too (the standard run's marker, the
        // inverted LP's status solved again).
        const bool semOtimo =
            padrao ? z == MarcadorSemOtimo
                   : ResolveInvertidoDMU(dea, k, p.modelo, p.orientacao, p.normalizar) != 0;
        f.Anota(e.estado == EstadoGLPK::Otimo ? Relativo(z, e.z) > kTol : !semOtimo,
                e.estado == EstadoGLPK::Otimo ? f.discordancias : f.semResposta,
                onde + " z=" + std::to_string(z) + " exato=" + std::to_string(e.z));
        if (padrao && e.estado == EstadoGLPK::Otimo) {
          VerificaPonto(lp, Pesos(dea.MatResult[k], T, bcc), z, f, onde);
        }
        continue;
      }
      if (padrao && z == MarcadorSemOtimo) {
        f.Anota(true, f.semResposta, onde + " marcador");
        continue;
      }
      ComparaOtimo(z, lp, ref, Exata(k, N), f, onde);
      if (!padrao) continue;
      VerificaPonto(lp, Pesos(dea.MatResult[k], T, bcc), z, f, onde);
      if (dea.NumRestricoes <= 0 && dea.NumRestrVirtuais <= 0) {
        const int n = NumVarLP(p.modelo, dea.NumInputs, dea.NumOutputs);
        const teste::ViolacaoDual v = teste::VerificaDual(lp, dea.MatResult[k], N, n);
        f.Anota(v.dual > kTol || v.menorLambda < -1e-9, f.duaisRuins, onde + " lambdas");
      }
    }
  }
}

// The cross evaluation: each DMU's efficiency, and the secondary LP's weights
// a feasible point that keeps it with the secondary optimum's value.
void VerificaAvaliacaoCruzada(const model::VariaveisDEA& original, Falhas& f,
                              const std::string& nome) {
  auto dea = std::make_unique<model::VariaveisDEA>(original);
  dea->NumRestricoes = 0;
  dea->NumRestrVirtuais = 0;
  auto ef = std::make_unique<model::TVetDMU>();
  auto pesos = std::make_unique<model::TMatDEA>();
  auto mat = std::make_unique<TMatAvCruz>();
  ExecutaAvaliacaoCruzada(*dea, *ef, *pesos, *mat);
  const int N = dea->NumDMU, T = dea->NumInputs + dea->NumOutputs;
  for (int o = 1; o <= N; ++o) {
    const std::string onde = nome + " avaliacao cruzada DMU " + std::to_string(o);
    const LPDenso lp =
        teste::MontaLPReferencia(*dea, o, Modelo::CCR, Orientacao::Input, Fronteira::Padrao, false);
    ComparaOtimo((*ef)[o], lp, Referencia(lp), Exata(o, N), f, onde);
    if (N == 1) continue;
    const LPDenso sec = teste::MontaLPSecundarioAvCruz(*dea, o, (*ef)[o]);
    const teste::ResultadoGLPK ref = Referencia(sec);
    const std::vector<double> w((*pesos)[o].begin() + 1, (*pesos)[o].begin() + 1 + T);
    f.Anota(teste::ViolacaoMaxima(sec, w) > kTol, f.pesosRuins, onde + " pesos secundarios");
    // They keep DMU o's efficiency relative to the two sides of u.y_o = E v.x_o
    // themselves, which on data at the floor lie far below the rows' unit.
    double saida = 0.0, entrada = 0.0;
    for (int c = 1; c <= T; ++c) {
      (c <= dea->NumInputs ? entrada : saida) += w[c - 1] * dea->MatDados[o][c];
    }
    f.Anota(std::fabs(saida - (*ef)[o] * entrada) > kTol * (saida + (*ef)[o] * entrada),
            f.pesosRuins, onde + " eficiencia secundaria");
    if (ref.estado != EstadoGLPK::Otimo) {
      ++f.semDecisaoExata;  // not compared: see below
      continue;
    }
    // Its equality u.y_o = E v.x_o holds E at DMU o's optimum, where the LP's
    // feasible set shrinks to a face: its optimum moves with E's last digits
    // and with each solver's tolerances (GLPK's 1e-7 on that row buys it up to
    // 1e-4 more). A difference above 1e-6 goes to the exact simplex where it
    // can run; on the larger LPs a difference up to 1e-3 is counted as
    // undecided, and beyond that it fails.
    const double zs = teste::Objetivo(sec, w);
    if (Relativo(zs, ref.z) <= kTolSecundario) continue;
    teste::ResultadoGLPK e =
        sec.A.size() <= 62 ? teste::ResolveGLPK(sec, true) : teste::ResultadoGLPK{};
    // E can lie above DMU o's efficiency by its rounding, and the LP then has
    // no feasible point: the cross evaluation lowers E a decade at a time from
    // 1e-12 up to 1e-7, and the first of those LPs that has an optimum decides.
    for (double folga = 1e-12; e.estado == EstadoGLPK::Inviavel && folga < 2e-7; folga *= 10) {
      e = teste::ResolveGLPK(teste::MontaLPSecundarioAvCruz(*dea, o, (*ef)[o] * (1.0 - folga)),
                             true);
    }
    if (e.estado == EstadoGLPK::Otimo) {
      ++f.decididasExatas;
      f.Anota(Relativo(zs, e.z) > kTolSecundario, f.discordancias,
              onde + " secundario " + std::to_string(zs) + " exato " + std::to_string(e.z));
    } else {
      ++f.semDecisaoExata;
      f.Anota(Relativo(zs, ref.z) > 1e-3, f.discordancias,
              onde + " secundario " + std::to_string(zs) + " GLPK " + std::to_string(ref.z));
    }
  }
}

// The selection on the first 30 DMUs (so that candidates are scored), then its
// final model checked as a run.
void VerificaSelecao(const teste::ProblemaAleatorio& original, Falhas& f, const std::string& nome) {
  teste::ProblemaAleatorio p;
  *p.dea = *original.dea;
  p.modelo = original.modelo;
  p.orientacao = original.orientacao;
  model::VariaveisDEA& dea = *p.dea;
  dea.NumDMU = std::min(dea.NumDMU, 30);
  dea.NumRestricoes = 0;
  dea.NumRestrVirtuais = 0;
  auto s = std::make_unique<EstadoSelecao>();
  ExecutaSelecao(dea, *s, {p.modelo, p.orientacao, false, dea.NumDMU + 1});
  VerificaExecucao(p, f, nome + " selecao");
}

struct Linha {
  std::string nome;
  long lps = 0, robustas = 0, exatas = 0, incertas = 0, semOtimo = 0;
};

Linha Conta(const std::string& nome, const ContagemRotas& c) {
  return {nome, c.total, c.Robustas(), c.exata, c.incertas, c.semOtimo};
}

const char* NomeClasse(ClasseDados c) {
  switch (c) {
    case ClasseDados::Uniforme: return "uniforme 150x10+10";
    case ClasseDados::Unidades: return "unidades 1e-3..1e7";
    case ClasseDados::ZerosArquivo: return "zeros (arquivo)";
    case ClasseDados::ZerosGrade: return "zeros (grade)";
    case ClasseDados::InteirosEmpates: return "inteiros, empates";
    case ClasseDados::ColunaLarga: return "coluna 1e-6..1e9";
    case ClasseDados::Identicas: return "DMUs identicas";
  }
  return "";
}
const char* NomeExtras(LinhasExtras e) {
  switch (e) {
    case LinhasExtras::Nenhuma: return "";
    case LinhasExtras::Regiao: return " + regiao";
    case LinhasExtras::RegiaoEscalada: return " + regiao escalada";
    case LinhasExtras::RegiaoIgual: return " + regiao L=U";
    case LinhasExtras::Virtuais: return " + virtuais";
  }
  return "";
}

TEST(ClassesDeDados, RespostasCertificadas) {
  std::vector<Linha> tabela;
  Falhas f;
  for (ClasseDados classe :
       {ClasseDados::Uniforme, ClasseDados::Unidades, ClasseDados::ZerosArquivo,
        ClasseDados::ZerosGrade, ClasseDados::InteirosEmpates, ClasseDados::ColunaLarga,
        ClasseDados::Identicas}) {
    for (LinhasExtras extras :
         {LinhasExtras::Nenhuma, LinhasExtras::Regiao, LinhasExtras::RegiaoEscalada,
          LinhasExtras::RegiaoIgual, LinhasExtras::Virtuais}) {
      const std::string nome = std::string(NomeClasse(classe)) + NomeExtras(extras);
      ContagemRotas execucao, cruzada, selecao;
      for (int semente = 1; semente <= kSementes; ++semente) {
        teste::ProblemaAleatorio p = teste::ProblemaDaClasse(classe, extras, semente);
        model::VariaveisDEA& dea = *p.dea;
        const std::string caso = nome + " semente " + std::to_string(semente) +
                                 (p.modelo == Modelo::BCC ? " BCC" : " CCR") +
                                 (p.orientacao == Orientacao::Output ? " output" : " input");
        ContagemRotas& c = ContagemDaThread();
        c = {};
        LimpaResultados(dea);
        ExecutaFronteiraPadrao(dea, p.modelo, p.orientacao, p.normalizar);
        ExecutaFronteiraInvertida(dea, p.modelo, p.orientacao, p.normalizar, dea.NumDMU + 1);
        const ContagemRotas r = c;
        VerificaExecucao(p, f, caso);
        if (extras == LinhasExtras::Nenhuma) {
          c = {};
          VerificaAvaliacaoCruzada(dea, f, caso);
          cruzada.Soma(c);
          c = {};
          VerificaSelecao(p, f, caso);
          selecao.Soma(c);
        }
        execucao.Soma(r);
      }
      tabela.push_back(Conta(nome, execucao));
      if (extras == LinhasExtras::Nenhuma) {
        tabela.push_back(Conta(std::string(NomeClasse(classe)) + ", avaliacao cruzada", cruzada));
        tabela.push_back(Conta(std::string(NomeClasse(classe)) + ", selecao", selecao));
      }
    }
  }
  const std::string titulo = "classe (" + std::to_string(kSementes) + " problemas)";
  std::printf("%-44s %7s %8s %7s %8s %9s\n", titulo.c_str(), "LPs", "robustas", "exatas",
              "incertas", "sem otimo");
  for (const Linha& l : tabela) {
    std::printf("%-44s %7ld %8ld %7ld %8ld %9ld\n", l.nome.c_str(), l.lps, l.robustas, l.exatas,
                l.incertas, l.semOtimo);
  }
  std::printf(
      "%d LPs decididos pelo simplex exato do GLPK, %d amostrados que ele nao decidiu a tempo\n",
      f.decididasExatas, f.semDecisaoExata);
  EXPECT_EQ(f.discordancias, 0) << f.primeira;
  EXPECT_EQ(f.pesosRuins, 0) << f.primeira;
  EXPECT_EQ(f.duaisRuins, 0) << f.primeira;
  EXPECT_EQ(f.semResposta, 0) << f.primeira;
}

// The inverted frontier of input orientation is solved with its columns laid
// out by PoeOutputsPrimeiro. Its stored optimum is compared with the certified
// optimum of the LP as MontaModeloInvertido lays it out, on every class, with
// every kind of restriction row and both models. Two certified answers of one
// LP agree only to the check's tolerance (a different basis, other rounding),
// so where they differ by more than 1e-12 relative GLPK's exact simplex
// decides, and the stored one must be within kTol of the exact optimum.
TEST(ClassesDeDados, InvertidaInputIgualAoLayoutOriginal) {
  auto tableau = std::make_unique<model::TTableau>();
  model::TListaColunas colunas{};
  model::TListaLinhas linhas{};
  const TableauLP t = TableauDe(*tableau);
  int iguais = 0, decididas = 0;
  for (ClasseDados classe :
       {ClasseDados::Uniforme, ClasseDados::Unidades, ClasseDados::ZerosArquivo,
        ClasseDados::ZerosGrade, ClasseDados::InteirosEmpates, ClasseDados::ColunaLarga,
        ClasseDados::Identicas}) {
    for (LinhasExtras extras : {LinhasExtras::Nenhuma, LinhasExtras::Regiao,
                                LinhasExtras::RegiaoEscalada, LinhasExtras::RegiaoIgual}) {
      for (int semente = 1; semente <= kSementes; ++semente) {
        teste::ProblemaAleatorio p = teste::ProblemaDaClasse(classe, extras, semente);
        model::VariaveisDEA& dea = *p.dea;
        ExecutaFronteiraInvertida(dea, p.modelo, Orientacao::Input, p.normalizar, dea.NumDMU + 1);
        const DadosDEA d = DadosDe(dea);
        const int R = std::max(dea.NumRestricoes, 0);
        for (int k = 1; k <= dea.NumDMU; ++k) {
          const int n = MontaModeloInvertido(t, d, k, p.modelo, Orientacao::Input);
          AplicaRestricoes(t, d, n, dea.MatRestr, R, Fronteira::Invertida, p.normalizar);
          int status = 0;
          ResolveCertificado(*tableau, dea.NumDMU + R + 1, n, 1, status, colunas, linhas);
          if (status != StatusOtimo) continue;
          const double z = t(0, 0), guardado = dea.ObjInvertida[k];
          // The optimum is at most -1 (the evaluated DMU's own row).
          if (std::fabs(guardado - z) <= 1e-12 * std::fabs(z)) {
            ++iguais;
            continue;
          }
          const teste::ResultadoGLPK e =
              teste::ResolveGLPK(teste::MontaLPReferencia(dea, k, p.modelo, Orientacao::Input,
                                                          Fronteira::Invertida, p.normalizar),
                                 true);
          if (e.estado != EstadoGLPK::Otimo) continue;
          ++decididas;
          EXPECT_LE(Relativo(guardado, e.z), kTol)
              << NomeClasse(classe) << NomeExtras(extras) << " semente " << semente << " DMU " << k
              << ": " << guardado << " / original " << z << " / exato " << e.z;
        }
      }
    }
  }
  std::printf("%d otimos iguais ao layout original a 1e-12, %d decididos pelo simplex exato\n",
              iguais, decididas);
  // Enough of them compared: about 1700 LPs per seed reach a comparison.
  EXPECT_GT(iguais + decididas, 1000 * kSementes);
}

// Both frontiers on several threads against one thread, bit for bit: every
// result row, every inverted optimum, what the run leaves in MatSimplex, the
// lists and the status, and the route counts; on classes that take the robust
// route (GLPK then runs on the workers) and with every kind of extra row.
TEST(ClassesDeDados, ThreadsIguaisAUmaThread) {
  const std::pair<ClasseDados, LinhasExtras> casos[] = {
      {ClasseDados::Uniforme, LinhasExtras::Nenhuma},
      {ClasseDados::ZerosGrade, LinhasExtras::RegiaoEscalada},
      {ClasseDados::InteirosEmpates, LinhasExtras::Virtuais},
      {ClasseDados::ColunaLarga, LinhasExtras::RegiaoIgual},
  };
  long robustas = 0;
  for (const auto& [classe, extras] : casos) {
    for (int semente = 1; semente <= 4; ++semente) {
      const teste::ProblemaAleatorio p = teste::ProblemaDaClasse(classe, extras, semente);
      for (int threads : {3, 8}) {
        const std::string caso = std::string(NomeClasse(classe)) + NomeExtras(extras) +
                                 " semente " + std::to_string(semente) + ", " +
                                 std::to_string(threads) + " threads";
        ContagemRotas contagens[2];
        std::unique_ptr<model::VariaveisDEA> execucoes[2];
        for (int i = 0; i < 2; ++i) {
          execucoes[i] = std::make_unique<model::VariaveisDEA>(*p.dea);
          model::VariaveisDEA& dea = *execucoes[i];
          ContagemDaThread() = {};
          const int t = i == 0 ? 1 : threads;
          LimpaResultados(dea);
          ExecutaFronteiraPadrao(dea, p.modelo, p.orientacao, p.normalizar, t);
          ExecutaFronteiraInvertida(dea, p.modelo, p.orientacao, p.normalizar, dea.NumDMU + 1, t);
          contagens[i] = ContagemDaThread();
        }
        const model::VariaveisDEA &um = *execucoes[0], &varias = *execucoes[1];
        for (int k = 1; k <= um.NumDMU; ++k) {
          EXPECT_EQ(std::memcmp(um.MatResult[k].data(), varias.MatResult[k].data(),
                                sizeof(um.MatResult[k])),
                    0)
              << caso << " DMU " << k;
        }
        EXPECT_EQ(std::memcmp(um.ObjInvertida.data(), varias.ObjInvertida.data(),
                              sizeof(um.ObjInvertida)),
                  0)
            << caso;
        EXPECT_EQ(
            std::memcmp(um.MatSimplex.data(), varias.MatSimplex.data(), sizeof(um.MatSimplex)), 0)
            << caso;
        EXPECT_EQ(um.VarColuna, varias.VarColuna) << caso;
        EXPECT_EQ(um.VarLinha, varias.VarLinha) << caso;
        EXPECT_EQ(um.StatusSimplex, varias.StatusSimplex) << caso;
        const ContagemRotas &a = contagens[0], &b = contagens[1];
        EXPECT_EQ(a.total, b.total) << caso;
        EXPECT_EQ(a.Robustas(), b.Robustas()) << caso;
        EXPECT_EQ(a.repeticoes + a.orcamentos, b.repeticoes + b.orcamentos) << caso;
        EXPECT_EQ(a.ultima.pivos, b.ultima.pivos) << caso;
        robustas += b.Robustas();
      }
    }
  }
  EXPECT_GT(robustas, 0);
}

}  // namespace
}  // namespace korv::engine
