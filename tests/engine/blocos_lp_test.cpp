// The tableau cells that the building blocks write: which cells, the
// relation between the two frontiers, the scaling with its two floors, and the
// rows of the two kinds of restrictions.
#include "engine/blocos_lp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/simplex.h"

namespace korv::engine {
namespace {

constexpr Modelo kModelos[] = {Modelo::CCR, Modelo::BCC};
constexpr Orientacao kOrientacoes[] = {Orientacao::Input, Orientacao::Output};

class BlocosLP : public testing::Test {
 protected:
  // Three DMUs, two inputs, two outputs.
  void SetUp() override {
    dea.NumDMU = 3;
    dea.NumInputs = 2;
    dea.NumOutputs = 2;
    const double dados[4][5] = {{}, {0, 4, 2, 10, 1}, {0, 8, 1, 5, 3}, {0, 2, 6, 20, 2}};
    for (int i = 1; i <= 3; ++i) {
      for (int c = 1; c <= 4; ++c) dea.MatDados[i][c] = dados[i][c];
    }
    for (auto& linha : dea.MatSimplex) linha.fill(std::nan(""));
  }
  double T(int r, int c) const { return dea.MatSimplex[r][c]; }

  std::unique_ptr<model::VariaveisDEA> dono = std::make_unique<model::VariaveisDEA>();
  model::VariaveisDEA& dea = *dono;
};

TEST_F(BlocosLP, EscreveSoAsLinhasEColunasDoLP) {
  for (Modelo modelo : kModelos) {
    for (Orientacao o : kOrientacoes) {
      SetUp();
      const int n = MontaModeloPadrao(dea, 2, modelo, o);
      EXPECT_EQ(n, modelo == Modelo::BCC ? 6 : 4);
      for (int r = 0; r < model::LinhasTableau; ++r) {
        for (int c = 0; c < model::ColunasTableau; ++c) {
          const bool doLP = r <= dea.NumDMU + 1 && c <= n;
          EXPECT_EQ(doLP, !std::isnan(T(r, c))) << r << "," << c;
        }
      }
    }
  }
}

TEST_F(BlocosLP, ModeloPadraoDeUmaDMU) {
  // DMU 2 (inputs 8, 1; outputs 5, 3), BCC in output orientation: max -(v.x_2 + w)
  // with u.y_2 = 1 and u.y_i - v.x_i - w <= 0; cells hold minus the coefficients.
  MontaModeloPadrao(dea, 2, Modelo::BCC, Orientacao::Output);
  const double objetivo[] = {0, -8, -1, 0, 0, -1, 1};
  const double linha1[] = {0, 4, 2, -10, -1, 1, -1};
  const double normalizacao[] = {1, 0, 0, -5, -3, 0, 0};
  for (int c = 0; c <= 6; ++c) {
    EXPECT_EQ(T(0, c), objetivo[c]) << c;
    EXPECT_EQ(T(1, c), linha1[c]) << c;
    EXPECT_EQ(T(4, c), normalizacao[c]) << c;
  }
}

TEST_F(BlocosLP, InvertidoTrocaOSinalDoObjetivoEDasLinhasDMU) {
  model::TTableau padrao{};
  for (Modelo modelo : kModelos) {
    for (Orientacao o : kOrientacoes) {
      const int n = MontaModeloPadrao(dea, 3, modelo, o);
      padrao = dea.MatSimplex;
      MontaModeloInvertido(dea, 3, modelo, o);
      for (int c = 0; c <= n; ++c) {
        for (int r = 0; r <= 3; ++r) {
          // The same cells, sign changed; a 0 stays +0.
          EXPECT_EQ(T(r, c), padrao[r][c] == 0.0 ? 0.0 : -padrao[r][c]) << r << "," << c;
          EXPECT_FALSE(std::signbit(T(r, c)) && T(r, c) == 0.0);
        }
        EXPECT_EQ(T(4, c), padrao[4][c]);
      }
    }
  }
}

TEST_F(BlocosLP, RestricoesSemLinhasNaoEscalam) {
  dea.NumRestricoes = 0;
  const int n = MontaModeloPadrao(dea, 1, Modelo::CCR, Orientacao::Input);
  const model::TTableau antes = dea.MatSimplex;
  AplicaRestricoes(dea, n, Fronteira::Padrao, true);
  for (int r = 0; r <= 4; ++r) {
    for (int c = 0; c <= n; ++c) EXPECT_EQ(T(r, c), antes[r][c]);
  }
}

TEST_F(BlocosLP, EscalaComOsDoisPisos) {
  // Input 2 lies below 1e-5 in every DMU (data read from a file): the standard
  // frontier divides it by 1e-5, the inverted one by its own largest value.
  for (int i = 1; i <= 3; ++i) dea.MatDados[i][2] = 1e-6;
  dea.MatDados[2][2] = 2e-6;
  dea.NumRestricoes = 1;
  dea.MatRestr[1] = {0, 1, -2, 0, 0, 0, 0};
  for (Fronteira f : {Fronteira::Padrao, Fronteira::Invertida}) {
    SCOPED_TRACE(f == Fronteira::Padrao ? "padrao" : "invertida");
    const double sinal = f == Fronteira::Padrao ? 1.0 : -1.0;
    const int n = f == Fronteira::Padrao
                      ? MontaModeloPadrao(dea, 1, Modelo::BCC, Orientacao::Input)
                      : MontaModeloInvertido(dea, 1, Modelo::BCC, Orientacao::Input);
    AplicaRestricoes(dea, n, f, true);
    const double s2 = f == Fronteira::Padrao ? 1e-5 : 2e-6;
    EXPECT_DOUBLE_EQ(T(1, 1), sinal * 4.0 / 8.0);  // input 1: largest value 8
    EXPECT_DOUBLE_EQ(T(2, 2), sinal * 2e-6 / s2);
    EXPECT_DOUBLE_EQ(T(3, 3), -sinal * 20.0 / 20.0);
    EXPECT_DOUBLE_EQ(T(0, 4), sinal * 1.0 / 3.0);  // DMU 1's output 2 in the objective
    EXPECT_EQ(T(1, 5), -sinal);                    // the BCC columns are never scaled
    // The normalisation row moved to row N+R+1 = 5, scaled; the restriction row
    // in row 4, unscaled.
    EXPECT_EQ(T(5, 0), 1.0);
    EXPECT_DOUBLE_EQ(T(5, 1), -4.0 / 8.0);
    EXPECT_DOUBLE_EQ(T(5, 2), -1e-6 / s2);
    const double restricao[] = {0, -1, 2, 0, 0, 0, 0};
    for (int c = 0; c <= n; ++c) EXPECT_EQ(T(4, c), restricao[c]) << c;
  }
}

TEST_F(BlocosLP, LinhasVirtuaisPorVariavel) {
  // Input 1: 20% to 60% of the virtual input; input 2: a refused pair; output 2:
  // at most 50% of the virtual output.
  dea.LimVirtuais[1] = {0.2, 0.6};
  dea.LimVirtuais[2] = {0.5, 0.5};
  dea.LimVirtuais[4] = {0.0, 0.5};
  dea.NumRestrVirtuais = 3;
  const int n = MontaModeloPadrao(dea, 3, Modelo::BCC, Orientacao::Output);
  const double normalizacao[] = {1, 0, 0, -20, -2, 0, 0};
  EXPECT_EQ(AplicaVirtuais(dea, 3, n), 3);
  // DMU 3: inputs 2, 6; outputs 20, 2.
  const double esperado[3][7] = {{0, 0.8 * 2, -0.2 * 6, 0, 0, 0, 0},
                                 {0, (0.6 - 1) * 2, 0.6 * 6, 0, 0, 0, 0},
                                 {0, 0, 0, 0.5 * 20, (0.5 - 1) * 2, 0, 0}};
  for (int c = 0; c <= n; ++c) {
    for (int q = 0; q < 3; ++q) EXPECT_DOUBLE_EQ(T(4 + q, c), esperado[q][c]) << q << "," << c;
    EXPECT_EQ(T(7, c), normalizacao[c]) << c;
  }
}

TEST_F(BlocosLP, RestricoesDepoisVirtuaisComDadosEscalados) {
  dea.NumRestricoes = 2;
  dea.MatRestr[1] = {0, 1, -1, 0, 0, 0, 0};
  dea.MatRestr[2] = {0, 0, 0, -1, 3, 0, 0};
  dea.LimVirtuais[3] = {0.25, 0.0};
  dea.NumRestrVirtuais = 1;
  const int n = MontaModeloPadrao(dea, 1, Modelo::CCR, Orientacao::Input);
  AplicaRestricoes(dea, n, Fronteira::Padrao, true);
  ASSERT_EQ(AplicaVirtuais(dea, 1, n), 1);
  EXPECT_EQ(T(4, 1), -1.0);  // restriction rows 4 and 5
  EXPECT_EQ(T(5, 4), -3.0);
  // The share row of output 1 uses DMU 1's scaled outputs: 10/20 and 1/3.
  EXPECT_DOUBLE_EQ(T(6, 3), 0.75 * 10.0 / 20.0);
  EXPECT_DOUBLE_EQ(T(6, 4), -0.25 * 1.0 / 3.0);
  EXPECT_EQ(T(6, 1), 0.0);
  // The normalisation row last, scaled.
  EXPECT_EQ(T(7, 0), 1.0);
  EXPECT_DOUBLE_EQ(T(7, 1), -4.0 / 8.0);
  EXPECT_DOUBLE_EQ(T(7, 2), -2.0 / 6.0);
}

TEST(BlocosLPProprios, TableauEDadosDoChamador) {
  // A narrower tableau of the caller's own (W = 5), with its own data: BCC with
  // one input and one output.
  model::TMatDEA dados{};
  dados[1][1] = 2;
  dados[1][2] = 1;
  dados[2][1] = 4;
  dados[2][2] = 4;
  std::vector<double> celulas(5 * 5, std::nan(""));
  const TableauLP t{celulas.data(), 5};
  const DadosDEA d{&dados, 2, 1, 1};
  const int n = MontaModeloPadrao(t, d, 1, Modelo::BCC, Orientacao::Input);
  ASSERT_EQ(n, 4);
  std::vector<std::uint8_t> col(n + 1), lin(4);
  int status = -1;
  Simplex(celulas.data(), 5, 3, n, 2, 0, 1, status, col.data(), lin.data());
  ASSERT_EQ(status, 0);
  model::TLinhaResult linha{};
  ExtraiResultado(t, col.data(), lin.data(), 2, n, 3, linha);
  EXPECT_DOUBLE_EQ(linha[0], 1.0);  // the smallest input makes DMU 1 BCC-efficient
  EXPECT_DOUBLE_EQ(linha[1], 0.5);  // v = 1 / x
}

}  // namespace
}  // namespace korv::engine
