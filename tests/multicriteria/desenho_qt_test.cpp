// The counts dialog, the matrix window and the results window drawn offscreen
// through the Qt peers into PNG files under the build folder (artifacts/), to
// be looked at: five alternatives on three criteria, typed and scored.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "tests/multicriteria/multicriterio_teste.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

class DesenhoMulticriterio : public MulticriterioEmUso {
 protected:
  // Draws the form into artifacts/<nome>.png and checks the picture.
  static void Desenha(forms::Form& janela, const std::string& nome) {
    EsperaDesenho(janela, std::string(KORV_MULTICRITERIA_ARTIFACTS) + "/" + nome + ".png");
  }
};

TEST_F(DesenhoMulticriterio, CountsMatrixAndResults) {
  Escolhe(Menu.NovoMulticriterio1);
  ASSERT_TRUE(Contagens.ME_Alternativas->UserTypeText("5"));
  ASSERT_TRUE(Contagens.ME_criterio->UserTypeText("3"));
  Desenha(Contagens, "contagens");

  ASSERT_TRUE(Contagens.Btn_OK->UserClick());
  DigitaMatriz(
      {{"7", "3", "10"}, {"4", "3", "8"}, {"9", "1", "8"}, {"4", "5", "2"}, {"6", "2", "12"}});
  Desenha(Janela, "matriz_digitada");

  Calcula();
  Desenha(Janela, "matriz_pontos");
  Desenha(Resultado, "resultados_borda");
}

}  // namespace
}  // namespace korv::teste
