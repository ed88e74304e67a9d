#include "tests/results/resultados_teste.h"

#include "platform/forms/bit_btn.h"
#include "platform/forms/string_grid.h"
#include "results/result.h"

namespace korv::teste {

std::string Fixture(const std::string& nome) {
  return std::string(KORV_RESULTS_FIXTURES) + "/" + nome;
}

std::vector<std::vector<std::string>> Celulas(const forms::StringGrid& grade) {
  std::vector<std::vector<std::string>> linhas(grade.RowCount());
  for (int r = 0; r < grade.RowCount(); ++r) {
    for (int c = 0; c < grade.ColCount(); ++c) linhas[r].push_back(grade.Cells(c, r));
  }
  return linhas;
}

void ResultadosTeste::Salva(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().FormResult->BBtnSalvRes->UserClick());
}

}  // namespace korv::teste
