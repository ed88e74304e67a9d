// A started program with the headless back end, and what a person does to it
// on the way to a result: a problem typed through "Novo &DEA" or opened with
// "Abrir", the data window's choices, "&Calcular", and the message boxes read.
// Each test folder's fixture derives from ProgramaEmTeste and adds the actions
// of its own windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"
#include "platform/rtl/format_settings.h"
#include "program/programa.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv {
namespace forms {
class MenuItem;
class StringGrid;
}  // namespace forms

namespace teste {

inline const rtl::FormatSettings& kPontoDecimal = rtl::testing::kDecimalPoint;
inline const rtl::FormatSettings& kVirgulaDecimal = rtl::testing::kDecimalComma;

// Values typed into a grid, linhas[r][c] into data cell (c + 1, r + 1).
using Valores = std::vector<std::vector<std::string>>;

// The bytes of a file; empty when it does not exist.
std::string LeBytes(const std::string& caminho);
void GravaBytes(const std::string& caminho, const std::string& bytes);

// A fresh folder under the system's temporary one, removed with what it holds
// when the object goes.
class PastaTemporaria {
 public:
  // The folder's name starts with `prefixo`.
  explicit PastaTemporaria(const std::string& prefixo);
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  ~PastaTemporaria();

  const std::string& Pasta() const { return pasta_; }
  std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }

 private:
  std::string pasta_;
};

class ProgramaEmTeste : public ::testing::Test {
 protected:
  // The program starts in the number format the test finds.
  ProgramaEmTeste();
  // The program starts in `formato`.
  explicit ProgramaEmTeste(const rtl::FormatSettings& formato);
  // The program goes first, then the format the test found is put back.
  ~ProgramaEmTeste() override;

  forms::Application& App() { return app_; }
  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  Programa& P() { return *programa_; }
  const Programa& P() const { return *programa_; }
  // The number format from here on (put back at the end of the test).
  void Separadores(const rtl::FormatSettings& fs) { rtl::SetFormat(fs); }
  // The texts of the message boxes shown so far, in order.
  std::vector<std::string> Mensagens() const;

  // A person chooses the item; fails the test when it cannot be chosen.
  void Escolhe(forms::MenuItem* item);
  // Types the three counts into the dimensions dialog (already shown) and
  // clicks "&OK".
  void DigitaContagens(const std::string& dmus, const std::string& inputs,
                       const std::string& outputs);
  // "Novo &DEA", then the counts and "&OK".
  void NovoProblema(int dmus, int inputs, int outputs);
  // Types the values into the data cells of a grid.
  static void DigitaNaGrade(forms::StringGrid& grade, const Valores& linhas);
  // Types one row of values per DMU into the data window's grid, inputs first.
  void DigitaValores(const Valores& linhas);
  // "Novo &DEA" with as many DMUs as rows of values, the counts and "&OK",
  // then the values typed into the data grid.
  void DigitaProblema(int inputs, int outputs, const Valores& valores);
  // "Abrir" with `caminho` as the open dialog's answer.
  void Abre(const std::string& caminho);
  // The data window's model (0 CCR, 1 BCC) and orientation (0 input, 1 output).
  void EscolheModelo(int modelo, int orientacao);
  // The data window's advanced choice (0 none, 1 weight restriction, 2 cross
  // evaluation, 3 variable selection), as a person picks it.
  void EscolheAvancado(int item);
  // "&Calcular" of the data window.
  void Calcula();

 private:
  rtl::FormatSettings formatoAnterior_;
  forms::Application app_;
  std::unique_ptr<Programa> programa_;
};

}  // namespace teste
}  // namespace korv
