#include "tests/results/resultados_teste.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "results/result.h"

namespace korv::teste {

std::string LeBytes(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GravaBytes(const std::string& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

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

ResultadosTeste::ResultadosTeste()
    : formatoAnterior_(rtl::CurrentFormat()), programa_(IniciaPrograma(app_, 0)) {
  rtl::SetFormat(kPontoDecimal);
  std::string modelo = (std::filesystem::temp_directory_path() / "korv-results-XXXXXX").string();
  pasta_ = ::mkdtemp(modelo.data()) ? modelo : std::string();
  EXPECT_FALSE(pasta_.empty());
}

ResultadosTeste::~ResultadosTeste() {
  rtl::SetFormat(formatoAnterior_);
  std::error_code ignorado;
  if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ignorado);
}

void ResultadosTeste::DigitaProblema(int inputs, int outputs,
                                     const std::vector<std::vector<std::string>>& valores) {
  ASSERT_TRUE(P().Form_Inicial->Novo1->UserChoose());
  TApres& dialogo = *P().Apres;
  ASSERT_TRUE(dialogo.MskDMU->UserTypeText(rtl::IntToStr(static_cast<long long>(valores.size()))));
  ASSERT_TRUE(dialogo.MskInp->UserTypeText(rtl::IntToStr(inputs)));
  ASSERT_TRUE(dialogo.MskOut->UserTypeText(rtl::IntToStr(outputs)));
  ASSERT_TRUE(dialogo.BbtnOK1->UserClick());
  ASSERT_TRUE(P().Dados->Visible()) << "the dimensions dialog refused the counts";
  forms::StringGrid& grade = *P().Dados->StgDados;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    for (std::size_t j = 0; j < valores[i].size(); ++j) {
      ASSERT_TRUE(grade.UserEditCell(static_cast<int>(j) + 1, static_cast<int>(i) + 1, valores[i][j]));
    }
  }
}

void ResultadosTeste::Abre(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().Form_Inicial->Abrir2->UserChoose());
}

void ResultadosTeste::Escolhe(int modelo, int orientacao) {
  ASSERT_TRUE(P().Dados->CBoxModelo->UserSelect(modelo));
  ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(orientacao));
}

void ResultadosTeste::Calcula() { ASSERT_TRUE(P().Dados->BitBtnOK2->UserClick()); }

void ResultadosTeste::Salva(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().FormResult->BBtnSalvRes->UserClick());
}

std::vector<std::string> ResultadosTeste::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

}  // namespace korv::teste
