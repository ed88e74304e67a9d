// Efficiencies from the LP optima: both orientations, the exact-zero guards,
// the failure marker and the normalisation of the composite efficiency.
#include "engine/eficiencias.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace korv::engine {
namespace {

// One DMU's pair of LP optima: z goes to the standard frontier's MatResult[k][0], d to the
// inverted frontier's ObjInvertida[k].
struct Otimos {
  double z, d;
};

class Eficiencias : public testing::Test {
 protected:
  // Sets NumDMU and fills DMUs 1..n from the 0-based list. Entries above n keep their old
  // contents, which SoAsDMUsDoProblema relies on.
  void Carrega(const std::vector<Otimos>& otimos) {
    dea.NumDMU = static_cast<int>(otimos.size());
    for (size_t k = 1; k <= otimos.size(); ++k) {
      dea.MatResult[k][0] = otimos[k - 1].z;
      dea.ObjInvertida[k] = otimos[k - 1].d;
    }
  }
  // Must stay declared before dea: members initialise in declaration order, and dea binds to
  // *dono.
  std::unique_ptr<model::VariaveisDEA> dono = std::make_unique<model::VariaveisDEA>();
  model::VariaveisDEA& dea = *dono;
};

TEST_F(Eficiencias, DuasOrientacoes) {
  const struct {
    Orientacao o;
    Otimos otimos;
    double padrao, invertida;
  } casos[] = {
      {Orientacao::Input, {0.8, -1.25}, 0.8, 0.8},    {Orientacao::Output, {-1.25, 0.8}, 0.8, 0.8},
      {Orientacao::Output, {0.0, 0.5}, 0.0, 0.5},      // z exactly 0
      {Orientacao::Input, {0.6, 0.0}, 0.6, 0.0},       // d exactly 0
      {Orientacao::Input, {100.0, -2.0}, 100.0, 0.5},  // the failure marker
      {Orientacao::Output, {100.0, 0.5}, -0.01, 0.5},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.otimos.z << " " << c.otimos.d);
    Carrega({c.otimos});
    CalculaEficiencias(dea, c.o);
    EXPECT_DOUBLE_EQ(dea.EfPadrao[1], c.padrao);
    EXPECT_DOUBLE_EQ(dea.EfInvertida[1], c.invertida);
    EXPECT_DOUBLE_EQ(dea.EfComposta[1], (c.padrao - c.invertida + 1) / 2);
  }
}

TEST_F(Eficiencias, CompostaNormalizadaPelaMaior) {
  Carrega({{1.0, -1.0}, {0.5, -4.0}, {0.9, -2.0}});
  CalculaEficiencias(dea, Orientacao::Input);
  // Composites 0.5, 0.625, 0.7.
  EXPECT_DOUBLE_EQ(dea.EfComposta[3], 0.7);
  EXPECT_DOUBLE_EQ(dea.EfCompostaNorm[3], 1.0);
  EXPECT_DOUBLE_EQ(dea.EfCompostaNorm[1], 0.5 / 0.7);
}

// The marker counts as an ordinary efficiency: (100 - 1 + 1) / 2 = 50 becomes the largest
// composite, and DMU 2's 0.5 shrinks to 0.01.
TEST_F(Eficiencias, MarcadorDefineODivisor) {
  Carrega({{100.0, -1.0}, {0.5, -2.0}});
  CalculaEficiencias(dea, Orientacao::Input);
  EXPECT_DOUBLE_EQ(dea.EfComposta[1], 50.0);
  EXPECT_DOUBLE_EQ(dea.EfCompostaNorm[2], 0.5 / 50.0);
}

TEST_F(Eficiencias, CompostasAbaixoDoPisoDividemPor1e6) {
  // Standard 0, inverted 1: composites 0; then composites of -2 (at most -1.0,
  // so Maximo gives -1.0).
  for (double d : {1.0, 5.0}) {
    Carrega({{0.0, d}, {0.0, d}});
    CalculaEficiencias(dea, Orientacao::Output);
    const double composta = (0.0 - d + 1.0) / 2.0;
    // With d = 5 the composite is -2 and the normalised value -2e6: the divisor is the floor 1e-6,
    // not Maximo's -1.
    EXPECT_DOUBLE_EQ(dea.EfCompostaNorm[1], composta / 1e-6);
  }
  EXPECT_EQ(Maximo(dea, dea.EfComposta), -1.0);
}

TEST_F(Eficiencias, SoAsDMUsDoProblema) {
  dea.EfPadrao[3] = 55.0;  // left over from a larger problem
  dea.EfComposta[3] = 77.0;
  // Both composites are (0.5 - 0.5 + 1) / 2 = 0.5 and (0.25 - 0.25 + 1) / 2 = 0.5. A scan past
  // NumDMU = 2 would pick up the stale 77.
  Carrega({{0.5, -2.0}, {0.25, -4.0}});
  CalculaEficiencias(dea, Orientacao::Input);
  EXPECT_DOUBLE_EQ(dea.EfCompostaNorm[1], 1.0);
  EXPECT_EQ(dea.EfPadrao[3], 55.0);
  EXPECT_EQ(dea.EfComposta[3], 77.0);
  EXPECT_EQ(Maximo(dea, dea.EfComposta), 0.5);
}

TEST_F(Eficiencias, MaximoFicaComOPrimeiroDosIguaisComecaEmMenosUm) {
  dea.NumDMU = 3;
  model::TVetDMU v{};
  v[1] = -3.0;
  v[2] = -2.0;
  v[3] = -1.5;
  EXPECT_EQ(Maximo(dea, v), -1.0);
  v[2] = 0.25;
  EXPECT_EQ(Maximo(dea, v), 0.25);
  // With no DMUs the starting value -1 comes back, although v still holds 0.25.
  dea.NumDMU = 0;
  EXPECT_EQ(Maximo(dea, v), -1.0);
}

}  // namespace
}  // namespace korv::engine
