/*
 * Takes a snapshot of the current problem, which tests compare before and after an action that
 * must change nothing. It also lists a folder, sorted because directory order is unspecified, and
 * saves through the button, with the dialog's answer queued before the click that needs it.
 */
#include "tests/app/arquivo_dados_teste.h"

#include <algorithm>
#include <filesystem>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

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
  // Reads the full range a problem may fill, not just RowCount by ColCount, so leftovers outside
  // the current grid count too.
  for (int c = 0; c <= model::MaxVariaveis + 1; ++c) {
    for (int r = 0; r <= model::MaxDMU + 1; ++r) e.Celulas.push_back(grade.Cells(c, r));
  }
  e.DadosVisivel = p.Dados->Visible();
  e.CalcularHabilitado = p.Dados->BitBtnOK2->Enabled();
  return e;
}

void ProgramaTeste::Salva(const std::string& caminho) {
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().Dados->BBtnSalvar->UserClick());
}

}  // namespace korv::teste
