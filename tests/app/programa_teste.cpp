#include "tests/app/programa_teste.h"

#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

ProgramaEmUso::ProgramaEmUso()
    : programa_(IniciaPrograma(app_, 0)),
      P(*programa_),
      Menu(*P.Form_Inicial),
      Dados(*P.Dados),
      Apres(*P.Apres) {}

void ProgramaEmUso::Escolhe(forms::MenuItem* item) {
  ASSERT_TRUE(item->UserChoose()) << item->Caption();
}

void ProgramaEmUso::DigitaContagens(const std::string& dmus, const std::string& inputs,
                                    const std::string& outputs) {
  ASSERT_TRUE(Apres.MskDMU->UserTypeText(dmus));
  ASSERT_TRUE(Apres.MskInp->UserTypeText(inputs));
  ASSERT_TRUE(Apres.MskOut->UserTypeText(outputs));
  ASSERT_TRUE(Apres.BbtnOK1->UserClick());
}

void ProgramaEmUso::NovoProblema(int dmus, int inputs, int outputs) {
  Escolhe(Menu.Novo1);
  DigitaContagens(std::to_string(dmus), std::to_string(inputs), std::to_string(outputs));
}

void ProgramaEmUso::DigitaValores(const std::vector<std::vector<std::string>>& linhas) {
  for (size_t r = 0; r < linhas.size(); ++r) {
    for (size_t c = 0; c < linhas[r].size(); ++c) {
      ASSERT_TRUE(Dados.StgDados->UserEditCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1,
                                               linhas[r][c]));
    }
  }
}

void ProgramaEmUso::Calcula() { ASSERT_TRUE(Dados.BitBtnOK2->UserClick()); }

std::vector<std::string> ProgramaEmUso::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

std::string ProgramaEmUso::Foco(const forms::Form& form) {
  return form.ActiveControl() ? form.ActiveControl()->Name : "";
}

}  // namespace korv::teste
