// The results windows drawn offscreen through the Qt peers into PNG files
// under the build folder (artifacts/), to be looked at: the results window in
// both views, and the weights, targets and 150-DMU benchmarks windows.
#include <gtest/gtest.h>

#include <string>

#include "results/alv_folg.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"
#include "tests/results/resultados_teste.h"
#include "tests/support/desenho_qt.h"

namespace korv::teste {
namespace {

class DesenhoResultados : public ResultadosTeste {
 protected:
  // Draws the form into artifacts/<nome>.png and checks the picture.
  static void Desenha(forms::Form& janela, const std::string& nome) {
    EsperaDesenho(janela, std::string(KORV_RESULTS_ARTIFACTS) + "/" + nome + ".png");
  }
};

TEST_F(DesenhoResultados, JanelaDeResultadosNasDuasVistas) {
  Separadores(kVirgulaDecimal);
  DigitaProblema(2, 1, {{"4", "2", "2"}, {"2", "4", "2"}, {"4,5", "4,5", "2"}});
  EscolheModelo(0, 0);
  Calcula();
  TFormResult& r = *P().FormResult;
  Desenha(r, "resultados_padrao");
  ASSERT_TRUE(r.BitBtnPesos->UserClick());
  Desenha(*P().FrmPesos, "pesos");
  ASSERT_TRUE(r.BitBtnAlvos->UserClick());
  Desenha(*P().FormAlvos, "alvos");
  ASSERT_TRUE(r.BitBtn_Pesim->UserClick());
  Desenha(r, "resultados_invertida");
}

TEST_F(DesenhoResultados, BenchmarksDe150DMUs) {
  std::string texto = "150\t2\t1\r\nDMUs\tX1\tX2\tY\r\n";
  for (int i = 1; i <= 150; ++i) {
    texto += "U" + std::to_string(i) + "\t" + std::to_string(1 + (i * 37) % 101) + "\t" +
             std::to_string(1 + (i * 53) % 89) + "\t" + std::to_string(10 + (i * 29) % 47) + "\r\n";
  }
  GravaBytes(Caminho("grande.txt"), texto);
  Abre(Caminho("grande.txt"));
  EscolheModelo(0, 0);
  Calcula();
  ASSERT_TRUE(P().FormResult->BitBtnBench->UserClick());
  Desenha(*P().FrmLambdas, "benchmarks_150");
}

}  // namespace
}  // namespace korv::teste
