// The variable selection's computation on the shared variables: the criteria
// table and its tie rule, the number of iterations, the final model on both
// frontiers (checked against GLPK), restrictions by variable, and the way back
// to the full problem.
#include "engine/selecao_variaveis.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/dea_run.h"
#include "engine/limites.h"
#include "tests/engine/problemas_aleatorios.h"
#include "tests/engine/referencia_glpk.h"

namespace korv {
namespace {

// Column c of MatEfCand for N DMUs: `eficientes` DMUs at 1.0 and the others
// equal, so that the mean is `media`.
void PoeCandidato(EstadoSelecao& s, int N, int c, double media, int eficientes) {
  // Solves the mean for the remaining DMUs: N = 10, media 0.80 and two efficient give (8 - 2) / 8
  // = 0.75 for each of the other eight. eficientes must stay below N, or the divisor is zero.
  const double resto = (N * media - eficientes) / (N - eficientes);
  for (int o = 1; o <= N; ++o) s.MatEfCand[o][c] = o <= eficientes ? 1.0 : resto;
}

// The vectors hold candidate c at index c - 1, while vencedor is the 1-based candidate number that
// EscolheVencedor returns.
struct CasoCriterios {
  const char* nome;
  std::vector<double> medias;
  std::vector<int> eficientes;
  std::vector<double> notaEficiencia, notaDiscriminacao, notaFinal;
  int vencedor;
};

// The expected efficiency grade places each mean between the smallest and the largest on a 0 to 10
// scale: 0.85 between 0.80 and 0.90 gives 5. The final grade is the average of the two grades, so
// the first case has (0 + 5) / 2 = 2.5, (5 + 10) / 2 = 7.5 and (10 + 0) / 2 = 5, and candidate 2
// wins.
TEST(SelecaoCriterios, ExemplosEDesempate) {
  // Discrimination rewards few efficient DMUs. Counts 2, 1, 3 give 10 (3 - 2) / (3 - 1) = 5, then
  // 10 and 0. In the second case the expected 10, 30, 0 fit a divisor of 3 - 2 = 1, taken from the
  // smallest nonzero count, so a candidate with no efficient DMU scores above 10. When the counts
  // are equal the grade is 0 for all.
  const std::vector<CasoCriterios> casos = {
      {"2, 1 e 3 eficientes",
       {0.80, 0.85, 0.90},
       {2, 1, 3},
       {0, 5, 10},
       {5, 10, 0},
       {2.5, 7.5, 5.0},
       2},
      {"2, 0 e 3 eficientes",
       {0.80, 0.85, 0.90},
       {2, 0, 3},
       {0, 5, 10},
       {10, 30, 0},
       {5.0, 17.5, 5.0},
       2},
      {"nenhum eficiente", {0.80, 0.85, 0.90}, {0, 0, 0}, {0, 5, 10}, {0, 0, 0}, {0, 2.5, 5.0}, 3},
      {"empate: o primeiro vence",
       {0.80, 0.90, 0.90},
       {1, 1, 1},
       {0, 10, 10},
       {0, 0, 0},
       {0, 5, 5},
       2},
      {"um candidato", {0.75}, {2}, {0}, {0}, {0}, 1},
      {"todos iguais", {0.7, 0.7, 0.7}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 1},
  };
  // Larger than every efficient count in the table, as PoeCandidato requires.
  constexpr int N = 10;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    auto s = std::make_unique<EstadoSelecao>();
    const int K = static_cast<int>(caso.medias.size());
    for (int c = 1; c <= K; ++c) PoeCandidato(*s, N, c, caso.medias[c - 1], caso.eficientes[c - 1]);
    CalculaCriterios(*s, N, K);
    for (int c = 1; c <= K; ++c) {
      EXPECT_EQ(s->MatCriterios[CritEficientes][c], caso.eficientes[c - 1]);
      EXPECT_NEAR(s->MatCriterios[CritMedia][c], caso.medias[c - 1], 1e-12);
      EXPECT_NEAR(s->MatCriterios[CritNotaEficiencia][c], caso.notaEficiencia[c - 1], 1e-9);
      EXPECT_NEAR(s->MatCriterios[CritNotaDiscrim][c], caso.notaDiscriminacao[c - 1], 1e-9);
      EXPECT_NEAR(s->MatCriterios[CritNotaFinal][c], caso.notaFinal[c - 1], 1e-9);
    }
    EXPECT_EQ(EscolheVencedor(*s, K), caso.vencedor);
  }
}

TEST(SelecaoCriterios, QuaseUmNaoContaComoEficiente) {
  auto s = std::make_unique<EstadoSelecao>();
  // This score is 1e-7 short of 1, so a comparison with a looser tolerance would count two
  // efficient DMUs instead of one.
  s->MatEfCand[1][1] = 0.9999999;
  s->MatEfCand[2][1] = 1.0;
  s->MatEfCand[3][1] = 0.5;
  CalculaCriterios(*s, 3, 1);
  EXPECT_EQ(s->MatCriterios[CritEficientes][1], 1.0);
}

OpcoesSelecao Opcoes(const model::VariaveisDEA& dea, engine::Modelo modelo = engine::Modelo::CCR,
                     engine::Orientacao orientacao = engine::Orientacao::Input) {
  // The false matches the normalizar argument of the GLPK references these runs are compared with.
  // The last field is one more than the number of DMUs, the same row count the restore test passes
  // to RestauraProblemaCompleto.
  return {modelo, orientacao, false, dea.NumDMU + 1};
}

TEST(Selecao, NumeroDeVariaveisSelecionadas) {
  struct Caso {
    int N, I, O, selecionadas;
  };
  // The expected counts follow N / 3 rounded up, capped at the number of variables: 7 DMUs give 3,
  // 10 give 4, while 20 DMUs with 2+2 variables would give 7 and stop at 4.
  for (const Caso c : {Caso{6, 3, 3, 2}, Caso{7, 3, 3, 3}, Caso{9, 3, 3, 3}, Caso{10, 3, 3, 4},
                       Caso{30, 10, 10, 10}, Caso{20, 2, 2, 4}, Caso{30, 3, 3, 6}}) {
    SCOPED_TRACE(testing::Message() << "N = " << c.N << ", T = " << c.I + c.O);
    auto p = teste::ProblemaSimples(100 + c.N, c.N, c.I, c.O);
    auto& dea = *p.dea;
    auto s = std::make_unique<EstadoSelecao>();
    ExecutaSelecao(dea, *s, Opcoes(dea));
    ASSERT_EQ(s->NumSelecionadas, c.selecionadas);
    EXPECT_EQ(dea.NumInputs + dea.NumOutputs, c.selecionadas);
    EXPECT_EQ(s->OrdemVar[1], 1);  // the first input and the first output stay
    bool temPrimeiroOutput = false;
    for (int p2 = 1; p2 <= s->NumSelecionadas; ++p2) {
      // OrdemVar holds variable numbers of the full problem, where outputs follow the inputs, so
      // the first output is I + 1.
      temPrimeiroOutput = temPrimeiroOutput || s->OrdemVar[p2] == c.I + 1;
      if (p2 > 1) {
        // Strictly ascending order also rules out a variable selected twice, and keeps inputs
        // ahead of outputs in the packed data.
        EXPECT_LT(s->OrdemVar[p2 - 1], s->OrdemVar[p2]);
      }
    }
    EXPECT_TRUE(temPrimeiroOutput);
    // With every variable selected the model is still the full one, and there is nothing to
    // restore.
    EXPECT_EQ(s->EmVigor, c.selecionadas < c.I + c.O);
  }
}

TEST(Selecao, QuandoTodasAsVariaveisEntramNadaEPontuado) {
  // 20 DMUs and 4 variables: the iterations would run until all four joined.
  auto p = teste::ProblemaSimples(71, 20, 2, 2);
  auto& dea = *p.dea;
  // Copied before the run, because ExecutaSelecao rewrites the counts and data of dea in place.
  const auto original = std::make_unique<model::VariaveisDEA>(dea);
  auto s = std::make_unique<EstadoSelecao>();
  ExecutaSelecao(dea, *s, Opcoes(dea));
  ASSERT_EQ(s->NumSelecionadas, 4);
  EXPECT_EQ(s->NumCandidatos, 0);
  EXPECT_FALSE(s->EmVigor);
  for (int o = 1; o <= 20; ++o) {
    const auto ccr = teste::ResolveGLPK(teste::MontaLPReferencia(*original, o, engine::Modelo::CCR,
                                                                 engine::Orientacao::Input,
                                                                 engine::Fronteira::Padrao, false));
    EXPECT_NEAR(dea.MatResult[o][0], ccr.z, 1e-7);
    // EfPadrao as the last candidate, the full model, leaves it.
    EXPECT_EQ(dea.EfPadrao[o], dea.MatResult[o][0]);
  }
}

// The packed problem of the selected variables, as an independent copy.
std::unique_ptr<model::VariaveisDEA> Empacotado(const model::VariaveisDEA& original,
                                                const EstadoSelecao& s) {
  auto dea = std::make_unique<model::VariaveisDEA>();
  dea->NumDMU = original.NumDMU;
  int inputs = 0;
  // Counting the inputs is enough to split the packed columns only because OrdemVar is ascending.
  // With 3 original inputs and the selection 1, 3, 4, 5, two inputs and two outputs result, and
  // packed column 2 holds original column 3.
  for (int p = 1; p <= s.NumSelecionadas; ++p) inputs += s.OrdemVar[p] <= original.NumInputs;
  dea->NumInputs = inputs;
  dea->NumOutputs = s.NumSelecionadas - inputs;
  for (int o = 1; o <= original.NumDMU; ++o) {
    for (int p = 1; p <= s.NumSelecionadas; ++p)
      dea->MatDados[o][p] = original.MatDados[o][s.OrdemVar[p]];
  }
  return dea;
}

TEST(Selecao, ModeloFinalNasDuasFronteiras) {
  using engine::Modelo;
  using engine::Orientacao;
  // Two pairs are enough to run both models and both orientations once; BCC also brings in the
  // free variable.
  for (const auto& [modelo, orientacao] :
       {std::pair{Modelo::CCR, Orientacao::Input}, std::pair{Modelo::BCC, Orientacao::Output}}) {
    auto p = teste::ProblemaSimples(21, 12, 3, 3);
    auto& dea = *p.dea;
    const auto original = std::make_unique<model::VariaveisDEA>(dea);
    auto s = std::make_unique<EstadoSelecao>();
    ExecutaSelecao(dea, *s, Opcoes(dea, modelo, orientacao));
    ASSERT_EQ(s->NumSelecionadas, 4);
    const auto ref = Empacotado(*original, *s);
    EXPECT_EQ(dea.NumInputs, ref->NumInputs);
    EXPECT_EQ(dea.NumOutputs, ref->NumOutputs);
    for (int o = 1; o <= 12; ++o) {
      // The selected columns move to the front, and the two columns left over must be cleared to
      // zero.
      for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(dea.MatDados[o][c], c <= 4 ? ref->MatDados[o][c] : 0.0);
      const auto padrao = teste::ResolveGLPK(
          teste::MontaLPReferencia(*ref, o, modelo, orientacao, engine::Fronteira::Padrao, false));
      const auto invertida = teste::ResolveGLPK(teste::MontaLPReferencia(
          *ref, o, modelo, orientacao, engine::Fronteira::Invertida, false));
      EXPECT_NEAR(dea.MatResult[o][0], padrao.z, 1e-7) << "DMU " << o;
      EXPECT_NEAR(dea.ObjInvertida[o], invertida.z, 1e-7) << "DMU " << o;
    }
    // The final model's result rows are those of a plain run on it.
    engine::LimpaResultados(*ref);
    // The rows are compared for exact equality, unlike the GLPK values, so the selection's last
    // run has to perform the same arithmetic as this plain run.
    engine::ExecutaFronteiraPadrao(*ref, modelo, orientacao, false);
    for (int o = 1; o <= 12; ++o) {
      // With 4 selected variables and 12 DMUs this is 2 * 4 + 12 + 2 = 22, the last position
      // compared.
      const int fim = 2 * (ref->NumInputs + ref->NumOutputs) + 12 + 2;
      for (int c = 0; c <= fim; ++c) EXPECT_EQ(dea.MatResult[o][c], ref->MatResult[o][c]);
    }
  }
}

TEST(Selecao, UmInputSoOutputsSaoCandidatos) {
  auto p = teste::ProblemaSimples(31, 12, 1, 5);
  auto& dea = *p.dea;
  auto s = std::make_unique<EstadoSelecao>();
  ExecutaSelecao(dea, *s, Opcoes(dea));
  EXPECT_EQ(dea.NumInputs, 1);
  EXPECT_EQ(dea.NumOutputs, 3);
  // Variable 1 is the only input, so any candidate from 2 upwards is an output.
  for (int c = 1; c <= s->NumCandidatos; ++c) EXPECT_GE(s->Candidatos[c], 2);
}

TEST(Selecao, CandidatosEmOrdemCrescenteForaDaSelecao) {
  // 10 DMUs: two iterations; the last one's candidates exclude the three selected.
  auto p = teste::ProblemaSimples(41, 10, 4, 2);
  auto& dea = *p.dea;
  auto s = std::make_unique<EstadoSelecao>();
  ExecutaSelecao(dea, *s, Opcoes(dea));
  // The selection starts from the first input and the first output, and the first iteration adds a
  // third variable; 6 - 3 = 3 are left to be scored in the second.
  ASSERT_EQ(s->NumCandidatos, 3);
  int vencedores = 0;
  for (int c = 1; c <= 3; ++c) {
    if (c > 1) {
      EXPECT_LT(s->Candidatos[c - 1], s->Candidatos[c]);
    }
    // Candidatos still describes the last iteration, while OrdemVar already includes its winner,
    // so exactly one number appears in both.
    for (int q = 1; q <= s->NumSelecionadas; ++q) vencedores += s->OrdemVar[q] == s->Candidatos[c];
  }
  EXPECT_EQ(vencedores, 1) << "only the last iteration's winner joined the selection";
}

TEST(Selecao, RestricoesPorVariavel) {
  auto dea = std::make_unique<model::VariaveisDEA>();
  dea->NumInputs = 3;
  dea->NumOutputs = 2;
  dea->NumRestricoes = 3;
  dea->MatRestr[1][1] = 1.0;  // v1 - 2 v3 <= 0: both selected, v3 moves to column 2
  dea->MatRestr[1][3] = -2.0;
  dea->MatRestr[2][2] = 1.0;  // weighs v2, which is not in the model: left out
  dea->MatRestr[2][1] = -1.0;
  dea->MatRestr[3][5] = 1.0;  // u2 - 0.5 u1 <= 0: columns 4 and 3
  dea->MatRestr[3][4] = -0.5;
  auto s = std::make_unique<EstadoSelecao>();
  s->NumSelecionadas = 4;
  // Entry 0 is unused. Variables 1, 3, 4 and 5 become columns 1 to 4, and variable 2 is the one
  // left out.
  s->OrdemVar = {0, 1, 3, 4, 5};
  // The last argument is the variable count of the full problem, 3 + 2, since MatRestr is still
  // indexed by original variable.
  MontaRestricoesSelecao(*dea, *s, 5);
  ASSERT_EQ(s->NumRestrSel, 2);
  EXPECT_EQ(s->RestrSel[1][1], 1.0);
  EXPECT_EQ(s->RestrSel[1][2], -2.0);
  EXPECT_EQ(s->RestrSel[1][3], 0.0);
  // Original row 3 is now row 2: kept rows are closed up, and their coefficients follow their
  // variables to the new columns.
  EXPECT_EQ(s->RestrSel[2][3], -0.5);
  EXPECT_EQ(s->RestrSel[2][4], 1.0);
  EXPECT_EQ(s->RestrSel[2][1], 0.0);
}

TEST(Selecao, RestricoesSoNaFronteiraInvertidaConfereComGLPK) {
  auto p = teste::ProblemaSimples(51, 12, 3, 2);
  auto& dea = *p.dea;
  // Restrictions on every pair of neighbouring inputs and on the outputs, so
  // that some concern unselected variables whatever the selection picks.
  dea.NumRestricoes = 3;
  dea.MatRestr[1][1] = 1.0, dea.MatRestr[1][2] = -1.5;
  dea.MatRestr[2][2] = 1.0, dea.MatRestr[2][3] = -0.8;
  dea.MatRestr[3][5] = 1.0, dea.MatRestr[3][4] = -2.0;
  dea.NumRestrVirtuais = 2;  // never applies
  dea.LimVirtuais[1] = {0.9, 0.0};
  const auto original = std::make_unique<model::VariaveisDEA>(dea);
  auto s = std::make_unique<EstadoSelecao>();
  // Scaling is on here, so the inverted reference below must be built with normalizar true: the
  // rows bind scaled weights, and a different setting would give another optimum.
  ExecutaSelecao(dea, *s, {engine::Modelo::CCR, engine::Orientacao::Input, true, 13});
  ASSERT_EQ(s->NumSelecionadas, 4);
  auto ref = Empacotado(*original, *s);
  ref->NumRestricoes = s->NumRestrSel;
  // The reference takes the rows from the selection itself, so this loop checks the solving; which
  // rows were kept is checked separately at the end.
  ref->MatRestr = s->RestrSel;
  for (int o = 1; o <= 12; ++o) {
    // A copy with the row count at zero is enough to drop the restrictions, because
    // MontaLPReferencia reads only the first NumRestricoes rows.
    auto semRestricoes = std::make_unique<model::VariaveisDEA>(*ref);
    semRestricoes->NumRestricoes = 0;
    const auto padraoLivre = teste::ResolveGLPK(
        teste::MontaLPReferencia(*semRestricoes, o, engine::Modelo::CCR, engine::Orientacao::Input,
                                 engine::Fronteira::Padrao, false));
    const auto invertida = teste::ResolveGLPK(
        teste::MontaLPReferencia(*ref, o, engine::Modelo::CCR, engine::Orientacao::Input,
                                 engine::Fronteira::Invertida, true));
    EXPECT_NEAR(dea.MatResult[o][0], padraoLivre.z, 1e-7) << "standard frontier: no rows";
    EXPECT_NEAR(dea.ObjInvertida[o], invertida.z, 1e-7) << "DMU " << o;
  }
  // The kept rows are exactly those whose variables are all selected.
  int esperadas = 0;
  auto selecionada = [&](int v) {
    for (int q = 1; q <= s->NumSelecionadas; ++q) {
      if (s->OrdemVar[q] == v) return true;
    }
    return false;
  };
  // Four of the five variables are selected and variables 1 and 4 always stay, so the one left out
  // is 2, 3 or 5. Without 2 only the third row survives; without 3 the first and third do; without
  // 5 the first two do.
  esperadas += selecionada(1) && selecionada(2);
  esperadas += selecionada(2) && selecionada(3);
  esperadas += selecionada(4) && selecionada(5);
  EXPECT_EQ(s->NumRestrSel, esperadas);
}

TEST(Selecao, VoltaAoProblemaCompleto) {
  auto p = teste::ProblemaSimples(61, 10, 3, 3);
  auto& dea = *p.dea;
  const auto original = std::make_unique<model::VariaveisDEA>(dea);
  auto s = std::make_unique<EstadoSelecao>();
  ExecutaSelecao(dea, *s, Opcoes(dea));
  ASSERT_TRUE(s->EmVigor);
  // A grid laid out for another problem: nothing is restored.
  auto outra = std::make_unique<model::VariaveisDEA>(dea);
  // The refused attempt works on copies, since it clears EmVigor and would otherwise spoil the
  // successful restore that follows.
  auto s2 = std::make_unique<EstadoSelecao>(*s);
  // The rows fit, but the columns are those of the packed model: 4 + 1 = 5, where the full problem
  // needs 6 + 1 = 7.
  EXPECT_FALSE(RestauraProblemaCompleto(*outra, *s2, 11, dea.NumInputs + dea.NumOutputs + 1));
  EXPECT_FALSE(s2->EmVigor);
  EXPECT_EQ(outra->NumInputs, dea.NumInputs);
  // The grid of the full problem: counts and data come back, once.
  ASSERT_TRUE(RestauraProblemaCompleto(dea, *s, 11, 7));
  EXPECT_EQ(dea.NumInputs, 3);
  EXPECT_EQ(dea.NumOutputs, 3);
  for (int o = 1; o <= 10; ++o) {
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(dea.MatDados[o][c], original->MatDados[o][c]);
  }
  // The first restore ended the selection, so repeating the call with the same grid size finds
  // nothing to bring back.
  EXPECT_FALSE(RestauraProblemaCompleto(dea, *s, 11, 7));
}

TEST(Selecao, RecusaProblemasForaDosLimites) {
  struct Caso {
    int N, I, O, R;
  };
  // Each case breaks one rule: 151 DMUs, 12 + 9 = 21 variables, no inputs, no outputs, and 21
  // restriction rows.
  for (const Caso c : {Caso{151, 1, 1, 0}, Caso{9, 12, 9, 0}, Caso{9, 0, 3, 0}, Caso{9, 3, 0, 0},
                       Caso{9, 2, 2, 21}}) {
    auto dea = std::make_unique<model::VariaveisDEA>();
    dea->NumDMU = c.N;
    dea->NumInputs = c.I;
    dea->NumOutputs = c.O;
    dea->NumRestricoes = c.R;
    auto s = std::make_unique<EstadoSelecao>();
    EXPECT_THROW(ExecutaSelecao(*dea, *s, Opcoes(*dea)), engine::ELimiteDEA);
    // The input count must survive the exception, so the limits have to be checked before the
    // problem is packed.
    EXPECT_EQ(dea->NumInputs, c.I);
  }
}

}  // namespace
}  // namespace korv
