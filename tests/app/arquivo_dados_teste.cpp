#include "tests/app/arquivo_dados_teste.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

std::string LeBytes(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GravaBytes(const std::string& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

std::string Fixture(const std::string& nome) { return std::string(KORV_APP_FIXTURES) + "/" + nome; }

std::vector<std::string> Conteudo(const std::string& pasta) {
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta)) {
    nomes.push_back(e.path().filename().string());
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

EstadoProblema Estado(const Programa& p) {
  EstadoProblema e;
  e.NumDMU = p.NumDMU;
  e.NumInputs = p.NumInputs;
  e.NumOutputs = p.NumOutputs;
  e.DadosDeArquivo = p.DadosDeArquivo;
  e.MatDados = p.MatDados;
  const forms::StringGrid& grade = *p.Dados->StgDados;
  e.Linhas = grade.RowCount();
  e.Colunas = grade.ColCount();
  for (int c = 0; c <= model::MaxVariaveis + 1; ++c) {
    for (int r = 0; r <= model::MaxDMU + 1; ++r) e.Celulas.push_back(grade.Cells(c, r));
  }
  e.DadosVisivel = p.Dados->Visible();
  e.CalcularHabilitado = p.Dados->BitBtnOK2->Enabled();
  return e;
}

ProgramaTeste::ProgramaTeste() : programa_(IniciaPrograma(app_, 0)) {
  std::string modelo = (std::filesystem::temp_directory_path() / "korv-dados-XXXXXX").string();
  pasta_ = ::mkdtemp(modelo.data()) ? modelo : std::string();
  EXPECT_FALSE(pasta_.empty());
}

ProgramaTeste::~ProgramaTeste() {
  std::error_code ignorado;
  if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ignorado);
}

void ProgramaTeste::Abre(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().Form_Inicial->Abrir2->UserChoose());
}

void ProgramaTeste::Salva(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().Dados->BBtnSalvar->UserClick());
}

std::vector<std::string> ProgramaTeste::Mensagens() {
  std::vector<std::string> textos;
  for (const auto& m : Back().Messages()) textos.push_back(m.Text);
  return textos;
}

}  // namespace korv::teste
