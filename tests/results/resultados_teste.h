// Helpers of the results tests: a started program with the headless back end
// and a scratch folder, and the user actions that lead to the results window
// (a problem typed through "Novo &DEA" or opened with "Abrir", the data
// window's choices, "&Calcular") and the results file ("&Salvar").
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/programa.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"
#include "platform/rtl/format_settings.h"

namespace korv {
namespace forms {
class StringGrid;
}

namespace teste {

inline const rtl::FormatSettings kPontoDecimal{".", ","};
inline const rtl::FormatSettings kVirgulaDecimal{",", "."};

std::string LeBytes(const std::string& caminho);
void GravaBytes(const std::string& caminho, const std::string& bytes);
// Path of tests/results/fixtures/<nome>.
std::string Fixture(const std::string& nome);

// Every cell of a grid within its size, row by row: linhas[r][c].
std::vector<std::vector<std::string>> Celulas(const forms::StringGrid& grade);

class ResultadosTeste : public ::testing::Test {
 protected:
  ResultadosTeste();
  ~ResultadosTeste() override;

  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  Programa& P() { return *programa_; }
  std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }
  // The number format the test assumes (put back at the end of the test).
  void Separadores(const rtl::FormatSettings& fs) { rtl::SetFormat(fs); }

  // "Novo &DEA", the three counts and "&OK", then the values typed into the
  // data grid, valores[i][j] for DMU i+1 and variable j+1.
  void DigitaProblema(int inputs, int outputs, const std::vector<std::vector<std::string>>& valores);
  // "Abrir" with `caminho` as the open dialog's answer.
  void Abre(const std::string& caminho);
  // The data window's model (0 CCR, 1 BCC) and orientation (0 input, 1 output).
  void Escolhe(int modelo, int orientacao);
  // "&Calcular" of the data window.
  void Calcula();
  // "&Salvar" of the results window with `caminho` as the save dialog's answer.
  void Salva(const std::string& caminho);
  // Texts of the message boxes shown so far.
  std::vector<std::string> Mensagens() const;

 private:
  rtl::FormatSettings formatoAnterior_;
  forms::Application app_;
  std::unique_ptr<Programa> programa_;
  std::string pasta_;
};

}  // namespace teste
}  // namespace korv
