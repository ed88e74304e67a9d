// The cross-evaluation and variable-selection windows drawn offscreen through
// the Qt peers, each to a PNG under the build folder, as a person sees them.
#include <gtest/gtest.h>

#include <string>

#include "advanced/av_cruz.h"
#include "advanced/unit_selecao.h"
#include "tests/advanced/av_cruz_selecao_teste.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

class AvCruzSelecaoQt : public ProgramaAvancado {
 protected:
  static void Desenha(forms::Form& janela, const std::string& nome) {
    EsperaDesenho(janela, std::string(KORV_ARTEFATOS) + "/" + nome + ".png");
  }
};

TEST_F(AvCruzSelecaoQt, MatrizDeEficienciasCruzadas) {
  Separadores(kVirgulaDecimal);
  DigitaProblema(2, 2, ValoresAleatorios(3, 9, 4));
  AvaliaCruzado();
  ASSERT_TRUE(Mensagens().empty());
  Desenha(*P().FormAvCruz, "form_av_cruz");
}

TEST_F(AvCruzSelecaoQt, JanelaDeSelecao) {
  DigitaProblema(2, 2, ValoresAleatorios(4, 9, 4));
  EscolheModelo(1, 1);
  EscolheAvancado(3);
  Desenha(*P().FormSelecao, "form_selecao");
}

}  // namespace
}  // namespace korv::teste
