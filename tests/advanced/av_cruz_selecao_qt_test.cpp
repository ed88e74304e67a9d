// The cross-evaluation and variable-selection windows drawn offscreen through
// the Qt peers, each to a PNG under the build folder, as a person sees them.
#include <gtest/gtest.h>

#include <string>

#include "advanced/av_cruz.h"
#include "advanced/unit_selecao.h"
#include "platform/qt/render.h"
#include "tests/advanced/av_cruz_selecao_teste.h"

// The system's font library, which Qt's offscreen platform loads, keeps a few
// allocations for the life of the process; the leak checker of the sanitizer
// build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace korv::teste {
namespace {

class AvCruzSelecaoQt : public ProgramaAvancado {
 protected:
  static void Desenha(forms::Form& janela, const std::string& nome) {
    const std::string caminho = std::string(KORV_ARTEFATOS) + "/" + nome + ".png";
    const QImage imagem = qt::RenderForm(janela);
    ASSERT_FALSE(imagem.isNull()) << nome;
    EXPECT_GT(imagem.width(), 100);
    EXPECT_GT(imagem.height(), 100);
    EXPECT_TRUE(qt::RenderFormToPng(janela, caminho)) << caminho;
  }
};

TEST_F(AvCruzSelecaoQt, MatrizDeEficienciasCruzadas) {
  Separadores(kVirgula);
  DigitaProblema(2, 2, ValoresAleatorios(3, 9, 4));
  AvaliaCruzado();
  ASSERT_TRUE(Mensagens().empty());
  Desenha(*P.FormAvCruz, "form_av_cruz");
}

TEST_F(AvCruzSelecaoQt, JanelaDeSelecao) {
  DigitaProblema(2, 2, ValoresAleatorios(4, 9, 4));
  EscolheModelo(1, 1);
  EscolheAvancado(3);
  Desenha(*P.FormSelecao, "form_selecao");
}

}  // namespace
}  // namespace korv::teste
