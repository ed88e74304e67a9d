/*
 * Drives the multicriteria windows of a started program through user actions and reads back what
 * their grids show. The constructor binds references to the forms once, and the other methods work
 * through them. NovaMatriz chooses the menu item and hands the counts to DigitaContagens, which
 * expects the dialog to be showing. Calcula clicks the button of the matrix window, after which
 * Totais reads the results grid.
 */
#include "tests/multicriteria/multicriterio_teste.h"

#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

MulticriterioEmUso::MulticriterioEmUso()
    : Menu(*P().Form_Inicial),
      Contagens(*P().Form_Multi),
      Janela(*P().Frm_Matriz_Multicriterio),
      Grade(*Janela.SG_Multicriterio),
      Resultado(*P().fmResultBorda) {}

void MulticriterioEmUso::DigitaContagens(const std::string& alternativas,
                                         const std::string& criterios) {
  // A failed ASSERT_TRUE leaves just this helper, so the calling test carries on with its next
  // line.
  ASSERT_TRUE(Contagens.ME_Alternativas->UserTypeText(alternativas));
  ASSERT_TRUE(Contagens.ME_criterio->UserTypeText(criterios));
  ASSERT_TRUE(Contagens.Btn_OK->UserClick());
}

void MulticriterioEmUso::NovaMatriz(int alternativas, int criterios) {
  Escolhe(Menu.NovoMulticriterio1);
  DigitaContagens(std::to_string(alternativas), std::to_string(criterios));
}

void MulticriterioEmUso::Calcula() { ASSERT_TRUE(Janela.Btn_Calcular->UserClick()); }

Tabela MulticriterioEmUso::Matriz() const {
  Tabela linhas;
  for (int i = 1; i < Grade.RowCount(); ++i) {
    std::vector<std::string> linha;
    // Cells takes the column first. Both loops start at 1 to skip the headings, so a grid of 4
    // rows and 3 columns gives 3 lines of 2 texts.
    for (int j = 1; j < Grade.ColCount(); ++j) linha.push_back(Grade.Cells(j, i));
    linhas.push_back(linha);
  }
  return linhas;
}

std::vector<std::string> MulticriterioEmUso::Totais() const {
  std::vector<std::string> totais;
  const forms::StringGrid& g = *Resultado.sgResult;
  for (int i = 1; i < g.RowCount(); ++i) totais.push_back(g.Cells(1, i));
  return totais;
}

}  // namespace korv::teste
