// The advanced options, coefficient, limits, uncertainty and fuzzy windows
// drawn offscreen through the Qt peers, each to a PNG under the build folder,
// in the states a person sees them.
#include <gtest/gtest.h>

#include <string>

#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "advanced/unit_fdea.h"
#include "advanced/unit_incerteza.h"
#include "advanced/virtuais.h"
#include "tests/advanced/avanzados_teste.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

class JanelasAvancadasQt : public JanelasAvancadas {
 protected:
  // Two inputs and one output make three variables, so the coefficient grid has columns 1 to 3 to
  // fill and the limits grid rows 1 to 3. The value "1,5" relies on the decimal-comma locale that
  // the base constructor chooses.
  void SetUp() override {
    NovoProblema(3, 2, 1, {{"1", "2", "3"}, {"2", "1", "3"}, {"3", "3", "1,5"}});
  }
  // Takes the name without folder or extension; each call needs its own, since two windows drawn
  // under one name would share a PNG path.
  static void Desenha(forms::Form& janela, const std::string& nome) {
    EsperaDesenho(janela, std::string(KORV_ARTEFATOS) + "/" + nome + ".png");
  }
};

TEST_F(JanelasAvancadasQt, OptionsAndCoefficientWindows) {
  EscolheRestricaoAosPesos();
  Digita(*P().FormAvanz->MskNRest, "3");
  Desenha(*P().FormAvanz, "form_avanz_regiao");
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  forms::StringGrid& grade = *P().FormRPesos->StGRPesos;
  ASSERT_TRUE(grade.UserEditCell(1, 1, "1"));
  ASSERT_TRUE(grade.UserEditCell(2, 1, "-2,5"));
  // Row 3 stays empty, so the picture shows filled, partly filled and blank rows together.
  ASSERT_TRUE(grade.UserEditCell(3, 2, "4"));
  Desenha(*P().FormRPesos, "form_rpesos");
}

// In the program's fonts every heading fits its column, as in the layout: the
// limits grid's headings, and the coefficient grid of four variables, " >= "
// and " 0 " included, shows whole without scrolling.
TEST_F(JanelasAvancadasQt, HeadingsFitTheirColumns) {
  EscolheRestricaoAosPesos();
  ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  const forms::StringGrid& limites = *P().FormVirtual->StrGVirtual;
  ASSERT_EQ(limites.Cells(0, 0), " Limite inferior");
  EXPECT_EQ(TextosCortados(limites, 0), std::vector<std::string>{});
  EXPECT_EQ(TextosCortados(limites, 1), std::vector<std::string>{});
  Desenha(*P().FormVirtual, "form_virtual_titulos");
  ASSERT_TRUE(P().FormVirtual->BitBtnCanc->UserClick());

  NovoProblema(3, 2, 2, {{"1", "2", "3", "4"}, {"2", "1", "3", "4"}, {"3", "3", "1", "2"}});
  EscolheRestricaoAosPesos();
  Digita(*P().FormAvanz->MskNRest, "2");
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  const forms::StringGrid& coeficientes = *P().FormRPesos->StGRPesos;
  ASSERT_EQ(coeficientes.ColCount(), 7);
  ASSERT_EQ(coeficientes.Cells(6, 1), " 0 ");
  EXPECT_TRUE(ColunasCabem(coeficientes));
  for (int linha : {0, 1})
    EXPECT_EQ(TextosCortados(coeficientes, linha), std::vector<std::string>{});
  Desenha(*P().FormRPesos, "form_rpesos_quatro");
}

TEST_F(JanelasAvancadasQt, OptionsAndLimitsWindows) {
  EscolheRestricaoAosPesos();
  ASSERT_TRUE(P().FormAvanz->RGTipoRest->UserSelect(1));
  Desenha(*P().FormAvanz, "form_avanz_virtuais");
  ASSERT_TRUE(P().FormAvanz->BitBtnCalc->UserClick());
  forms::StringGrid& grade = *P().FormVirtual->StrGVirtual;
  ASSERT_TRUE(grade.UserEditCell(0, 1, "25"));
  // Column 0 takes the lower limit and column 4 the upper. Variable 1 gets both, variable 2 none
  // and variable 3 just an upper one.
  ASSERT_TRUE(grade.UserEditCell(4, 1, "50"));
  ASSERT_TRUE(grade.UserEditCell(4, 3, "8"));
  Desenha(*P().FormVirtual, "form_virtual");
}

TEST_F(JanelasAvancadasQt, UncertaintyAndFuzzyWindows) {
  P().FormIncerteza->Show();
  Desenha(*P().FormIncerteza, "form_incerteza");
  // The fuzzy window is reached through this button and not by a Show of its own.
  ASSERT_TRUE(P().FormIncerteza->BitBtnOKMult->UserClick());
  Desenha(*P().FormFuzzy, "form_fuzzy");
}

}  // namespace
}  // namespace korv::teste
