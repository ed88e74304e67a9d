#include "tests/multicriteria/multicriterio_teste.h"

#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

MulticriterioEmUso::MulticriterioEmUso()
    : programa_(IniciaPrograma(app_, 0)),
      P(*programa_),
      Menu(*P.Form_Inicial),
      Contagens(*P.Form_Multi),
      Janela(*P.Frm_Matriz_Multicriterio),
      Grade(*Janela.SG_Multicriterio),
      Resultado(*P.fmResultBorda) {}

void MulticriterioEmUso::Escolhe(forms::MenuItem* item) {
  ASSERT_TRUE(item->UserChoose()) << item->Caption();
}

void MulticriterioEmUso::DigitaContagens(const std::string& alternativas,
                                         const std::string& criterios) {
  ASSERT_TRUE(Contagens.ME_Alternativas->UserTypeText(alternativas));
  ASSERT_TRUE(Contagens.ME_criterio->UserTypeText(criterios));
  ASSERT_TRUE(Contagens.Btn_OK->UserClick());
}

void MulticriterioEmUso::NovaMatriz(int alternativas, int criterios) {
  Escolhe(Menu.NovoMulticriterio1);
  DigitaContagens(std::to_string(alternativas), std::to_string(criterios));
}

void MulticriterioEmUso::DigitaMatriz(const Tabela& linhas) {
  for (size_t i = 0; i < linhas.size(); ++i) {
    for (size_t j = 0; j < linhas[i].size(); ++j) {
      ASSERT_TRUE(Grade.UserEditCell(static_cast<int>(j) + 1, static_cast<int>(i) + 1, linhas[i][j]))
          << "cell " << j + 1 << "," << i + 1;
    }
  }
}

void MulticriterioEmUso::Calcula() { ASSERT_TRUE(Janela.Btn_Calcular->UserClick()); }

Tabela MulticriterioEmUso::Matriz() const {
  Tabela linhas;
  for (int i = 1; i < Grade.RowCount(); ++i) {
    std::vector<std::string> linha;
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

std::vector<std::string> MulticriterioEmUso::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

}  // namespace korv::teste
