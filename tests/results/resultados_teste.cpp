/*
 * Plays user actions on the results, advanced-options and coefficient windows and reads a grid's
 * cells back. The helpers that act assert each step and return nothing, so a failed step ends only
 * that helper and the calling test goes on unless it checks for a fatal failure.
 */
#include "tests/results/resultados_teste.h"

#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "app/unit_dados.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/radio_group.h"
#include "platform/forms/string_grid.h"
#include "results/result.h"

namespace korv::teste {

std::string Fixture(const std::string& nome) {
  return std::string(KORV_RESULTS_FIXTURES) + "/" + nome;
}

std::vector<std::vector<std::string>> Celulas(const forms::StringGrid& grade) {
  std::vector<std::vector<std::string>> linhas(grade.RowCount());
  for (int r = 0; r < grade.RowCount(); ++r) {
    // Cells takes the column first, while the result is indexed row first: Cells(0, 1) lands in
    // linhas[1][0].
    for (int c = 0; c < grade.ColCount(); ++c) linhas[r].push_back(grade.Cells(c, r));
  }
  return linhas;
}

void ResultadosTeste::Salva(const std::string& caminho) {
  // Queued before the click, so the answer is there when the save dialog asks for it.
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().FormResult->BBtnSalvRes->UserClick());
}

void ResultadosTeste::DigitaRestricoes(const std::vector<std::vector<std::string>>& linhas,
                                       bool normalizar) {
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(1));
  TFormAvanz& avancado = *P().FormAvanz;
  ASSERT_TRUE(avancado.Visible());
  ASSERT_TRUE(avancado.MskNRest->UserTypeText(std::to_string(linhas.size())));
  ASSERT_TRUE(avancado.RGrNorm->UserSelect(normalizar ? 1 : 0));
  ASSERT_TRUE(avancado.BitBtnCalc->UserClick());
  TFormRPesos& coeficientes = *P().FormRPesos;
  ASSERT_TRUE(coeficientes.Visible());
  // The + 1 on both indices skips the grid's row 0 and column 0: linhas[0][0] goes to cell (1, 1).
  for (std::size_t r = 0; r < linhas.size(); ++r) {
    for (std::size_t c = 0; c < linhas[r].size(); ++c) {
      ASSERT_TRUE(coeficientes.StGRPesos->UserEditCell(static_cast<int>(c) + 1,
                                                       static_cast<int>(r) + 1, linhas[r][c]));
    }
  }
  ASSERT_TRUE(coeficientes.BitBtnCalc->UserClick());
  ASSERT_EQ(P().NumRestricoes, static_cast<int>(linhas.size()));
}

}  // namespace korv::teste
