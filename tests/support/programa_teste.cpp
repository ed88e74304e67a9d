/*
 * Starts the program on the headless back end and drives its windows as a person would. The
 * fixture saves the number format before the program starts and restores it after the program is
 * gone. The typing helpers build on each other: DigitaProblema goes through NovoProblema and
 * DigitaContagens before it fills the grid. User actions are asserted, so a refused one fails the
 * test at that step.
 */
#include "tests/support/programa_teste.h"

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

namespace korv::teste {

std::string LeBytes(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GravaBytes(const std::string& caminho, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file can be read back at
  // once.
  std::ofstream(caminho, std::ios::binary) << bytes;
}

PastaTemporaria::PastaTemporaria(const std::string& prefixo) {
  std::string modelo = (std::filesystem::temp_directory_path() / (prefixo + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X's in modelo; on failure pasta_ stays empty and the
  // destructor removes nothing.
  pasta_ = ::mkdtemp(modelo.data()) ? modelo : std::string();
  EXPECT_FALSE(pasta_.empty()) << "no temporary folder for " << prefixo;
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code ignorado;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ignorado);
}

ProgramaEmTeste::ProgramaEmTeste()
    : formatoAnterior_(rtl::CurrentFormat()), programa_(IniciaPrograma(app_, 0)) {}

ProgramaEmTeste::ProgramaEmTeste(const rtl::FormatSettings& formato)
    : formatoAnterior_(rtl::CurrentFormat()) {
  // Must come before IniciaPrograma, which is why programa_ is set in the body and not in the
  // initializer list.
  rtl::SetFormat(formato);
  programa_ = IniciaPrograma(app_, 0);
}

ProgramaEmTeste::~ProgramaEmTeste() {
  // Members are destroyed only after this body, so without the reset the format would change while
  // the program still exists.
  programa_.reset();
  rtl::SetFormat(formatoAnterior_);
}

std::vector<std::string> ProgramaEmTeste::Mensagens() const {
  std::vector<std::string> textos;
  for (const auto& m : app_.Headless().Messages()) textos.push_back(m.Text);
  return textos;
}

void ProgramaEmTeste::Escolhe(forms::MenuItem* item) {
  ASSERT_TRUE(item->UserChoose()) << item->Caption();
}

void ProgramaEmTeste::DigitaContagens(const std::string& dmus, const std::string& inputs,
                                      const std::string& outputs) {
  TApres& dialogo = *P().Apres;
  ASSERT_TRUE(dialogo.MskDMU->UserTypeText(dmus));
  ASSERT_TRUE(dialogo.MskInp->UserTypeText(inputs));
  ASSERT_TRUE(dialogo.MskOut->UserTypeText(outputs));
  ASSERT_TRUE(dialogo.BbtnOK1->UserClick());
}

void ProgramaEmTeste::NovoProblema(int dmus, int inputs, int outputs) {
  Escolhe(P().Form_Inicial->Novo1);
  // A failed ASSERT returns only from the helper it is in, so the caller has to check before going
  // on.
  if (HasFatalFailure()) return;
  DigitaContagens(std::to_string(dmus), std::to_string(inputs), std::to_string(outputs));
}

void ProgramaEmTeste::DigitaNaGrade(forms::StringGrid& grade, const Valores& linhas) {
  for (size_t r = 0; r < linhas.size(); ++r) {
    for (size_t c = 0; c < linhas[r].size(); ++c) {
      ASSERT_TRUE(
          grade.UserEditCell(static_cast<int>(c) + 1, static_cast<int>(r) + 1, linhas[r][c]))
          << "cell " << c + 1 << "," << r + 1;
    }
  }
}

void ProgramaEmTeste::DigitaValores(const Valores& linhas) {
  DigitaNaGrade(*P().Dados->StgDados, linhas);
}

void ProgramaEmTeste::DigitaProblema(int inputs, int outputs, const Valores& valores) {
  // The DMU count is the number of rows: three rows of values type "3" into the dialog.
  NovoProblema(static_cast<int>(valores.size()), inputs, outputs);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(P().Dados->Visible()) << "the dimensions dialog refused the counts";
  DigitaValores(valores);
}

void ProgramaEmTeste::Abre(const std::string& caminho) {
  // The answer has to be in place before the menu item asks for a file.
  Back().ScriptFileDialog(caminho);
  ASSERT_TRUE(P().Form_Inicial->Abrir2->UserChoose());
}

void ProgramaEmTeste::EscolheModelo(int modelo, int orientacao) {
  ASSERT_TRUE(P().Dados->CBoxModelo->UserSelect(modelo));
  ASSERT_TRUE(P().Dados->CBoxOrient->UserSelect(orientacao));
}

void ProgramaEmTeste::EscolheAvancado(int item) {
  ASSERT_TRUE(P().Dados->CBoxAvanc->UserSelect(item));
}

void ProgramaEmTeste::Calcula() { ASSERT_TRUE(P().Dados->BitBtnOK2->UserClick()); }

}  // namespace korv::teste
