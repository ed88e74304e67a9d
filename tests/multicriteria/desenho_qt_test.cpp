// The counts dialog, the matrix window and the results window drawn offscreen
// through the Qt peers into PNG files under the build folder (artifacts/), to
// be looked at: five alternatives on three criteria, typed and scored.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/qt/render.h"
#include "tests/multicriteria/multicriterio_teste.h"

// The system's font library, loaded by Qt's offscreen platform, keeps a few
// allocations for the life of the process: the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace korv::teste {
namespace {

class DesenhoMulticriterio : public MulticriterioEmUso {
 protected:
  // Draws the form into artifacts/<nome>.png and checks the picture's size.
  void Desenha(forms::Form& janela, const std::string& nome) {
    const std::string caminho = std::string(KORV_MULTICRITERIA_ARTIFACTS) + "/" + nome + ".png";
    ASSERT_TRUE(qt::RenderFormToPng(janela, caminho)) << caminho;
    const QImage imagem(QString::fromStdString(caminho));
    ASSERT_FALSE(imagem.isNull());
    EXPECT_GE(imagem.width(), janela.Width / 2);
    EXPECT_GE(imagem.height(), janela.Height / 2);
  }
};

TEST_F(DesenhoMulticriterio, CountsMatrixAndResults) {
  Escolhe(Menu.NovoMulticriterio1);
  ASSERT_TRUE(Contagens.ME_Alternativas->UserTypeText("5"));
  ASSERT_TRUE(Contagens.ME_criterio->UserTypeText("3"));
  Desenha(Contagens, "contagens");

  ASSERT_TRUE(Contagens.Btn_OK->UserClick());
  DigitaMatriz({{"7", "3", "10"}, {"4", "3", "8"}, {"9", "1", "8"}, {"4", "5", "2"},
                {"6", "2", "12"}});
  Desenha(Janela, "matriz_digitada");

  Calcula();
  Desenha(Janela, "matriz_pontos");
  Desenha(Resultado, "resultados_borda");
}

}  // namespace
}  // namespace korv::teste
