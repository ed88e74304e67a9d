/*
 * Generates repeatable grid texts and performs the clicks that take a started program through
 * cross evaluation, variable selection and saving, for the tests built on ProgramaAvancado.
 */
#include "tests/advanced/av_cruz_selecao_teste.h"

#include <random>

#include "advanced/av_cruz.h"
#include "advanced/unit_selecao.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

std::string FixtureAvancada(const std::string& nome) {
  return std::string(KORV_ADVANCED_FIXTURES) + "/" + nome;
}

std::vector<std::vector<std::string>> ValoresAleatorios(unsigned semente, int N, int variaveis) {
  std::mt19937 g(semente);
  std::uniform_int_distribution<int> d(10000, 999999);
  std::vector<std::vector<std::string>> valores(N);
  for (auto& linha : valores) {
    for (int j = 0; j < variaveis; ++j) {
      const int v = d(g);
      // For v = 50042 this gives 5, the separator and 0042: adding 10000 and dropping the first
      // digit keeps the leading zeros. The separator is the one in force at the call.
      linha.push_back(std::to_string(v / 10000) + rtl::CurrentFormat().DecimalSeparator +
                      std::to_string(10000 + v % 10000).substr(1));
    }
  }
  return valores;
}

void ProgramaAvancado::AvaliaCruzado() {
  EscolheAvancado(2);
  Calcula();
}

void ProgramaAvancado::Seleciona() {
  EscolheAvancado(3);
  ASSERT_TRUE(P().FormSelecao->Visible());
  ASSERT_TRUE(P().FormSelecao->BitBtn1->UserClick());
}

void ProgramaAvancado::SalvaAvCruz(const std::string& caminho) {
  // The answer is scripted first because the click itself runs the dialog.
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().FormAvCruz->BBtnSalvar->UserClick());
}

}  // namespace korv::teste
