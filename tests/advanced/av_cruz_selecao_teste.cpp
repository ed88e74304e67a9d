#include "tests/advanced/av_cruz_selecao_teste.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GravaArquivo(const std::string& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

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
      linha.push_back(std::to_string(v / 10000) + rtl::CurrentFormat().DecimalSeparator +
                      std::to_string(10000 + v % 10000).substr(1));
    }
  }
  return valores;
}

ProgramaAvancado::ProgramaAvancado()
    : formatoAnterior_(rtl::CurrentFormat()), programa_(IniciaPrograma(app_, 0)), P(*programa_) {
  rtl::SetFormat(kPonto);
  std::string modelo = (std::filesystem::temp_directory_path() / "korv-avcruz-XXXXXX").string();
  pasta_ = ::mkdtemp(modelo.data()) ? modelo : std::string();
  EXPECT_FALSE(pasta_.empty());
}

ProgramaAvancado::~ProgramaAvancado() {
  rtl::SetFormat(formatoAnterior_);
  std::error_code ignorado;
  if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ignorado);
}

void ProgramaAvancado::DigitaProblema(int inputs, int outputs,
                                      const std::vector<std::vector<std::string>>& valores) {
  ASSERT_TRUE(P.Form_Inicial->Novo1->UserChoose());
  TApres& dialogo = *P.Apres;
  ASSERT_TRUE(dialogo.MskDMU->UserTypeText(std::to_string(valores.size())));
  ASSERT_TRUE(dialogo.MskInp->UserTypeText(std::to_string(inputs)));
  ASSERT_TRUE(dialogo.MskOut->UserTypeText(std::to_string(outputs)));
  ASSERT_TRUE(dialogo.BbtnOK1->UserClick());
  ASSERT_TRUE(P.Dados->Visible());
  for (size_t i = 0; i < valores.size(); ++i) {
    for (size_t j = 0; j < valores[i].size(); ++j) {
      ASSERT_TRUE(P.Dados->StgDados->UserEditCell(static_cast<int>(j) + 1, static_cast<int>(i) + 1,
                                                  valores[i][j]));
    }
  }
}

void ProgramaAvancado::Abre(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P.Form_Inicial->Abrir2->UserChoose());
}

void ProgramaAvancado::EscolheModelo(int modelo, int orientacao) {
  ASSERT_TRUE(P.Dados->CBoxModelo->UserSelect(modelo));
  ASSERT_TRUE(P.Dados->CBoxOrient->UserSelect(orientacao));
}

void ProgramaAvancado::EscolheAvancado(int item) { ASSERT_TRUE(P.Dados->CBoxAvanc->UserSelect(item)); }

void ProgramaAvancado::Calcula() { ASSERT_TRUE(P.Dados->BitBtnOK2->UserClick()); }

void ProgramaAvancado::AvaliaCruzado() {
  EscolheAvancado(2);
  Calcula();
}

void ProgramaAvancado::Seleciona() {
  EscolheAvancado(3);
  ASSERT_TRUE(P.FormSelecao->Visible());
  ASSERT_TRUE(P.FormSelecao->BitBtn1->UserClick());
}

void ProgramaAvancado::SalvaAvCruz(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P.FormAvCruz->BBtnSalvar->UserClick());
}

std::vector<std::string> ProgramaAvancado::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

}  // namespace korv::teste
