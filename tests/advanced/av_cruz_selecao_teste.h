// A started program with the headless back end and a scratch folder, and the
// user's actions that lead to the cross evaluation and the variable selection:
// a problem typed through "Novo &DEA" or opened with "Abrir", the data window's
// choices and "&Calcular".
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

inline const rtl::FormatSettings kPonto{".", ","};
inline const rtl::FormatSettings kVirgula{",", "."};

std::string LeArquivo(const std::string& caminho);
void GravaArquivo(const std::string& caminho, const std::string& bytes);
// tests/advanced/fixtures/<nome>.
std::string FixtureAvancada(const std::string& nome);

// Values of N DMUs with I + O variables in [1, 100), as grid texts with 4
// decimals and the locale's decimal separator (a fixed seed).
std::vector<std::vector<std::string>> ValoresAleatorios(unsigned semente, int N, int variaveis);

class ProgramaAvancado : public ::testing::Test {
 protected:
  ProgramaAvancado();
  ~ProgramaAvancado() override;

  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }
  void Separadores(const rtl::FormatSettings& fs) { rtl::SetFormat(fs); }

  // "Novo &DEA", the counts, "&OK", and the values typed into the data grid
  // (valores[i][j]: DMU i+1, variable j+1).
  void DigitaProblema(int inputs, int outputs, const std::vector<std::vector<std::string>>& valores);
  // "Abrir" with `caminho` as the open dialog's answer.
  void Abre(const std::string& caminho);
  // The data window's model (0 CCR, 1 BCC), orientation (0 input, 1 output)
  // and advanced choice, as a person picks them.
  void EscolheModelo(int modelo, int orientacao);
  void EscolheAvancado(int item);
  // "&Calcular" of the data window.
  void Calcula();
  // The cross evaluation of the problem in the data window: "Avaliação
  // Cruzada", then "&Calcular".
  void AvaliaCruzado();
  // "Seleção de Variáveis", then the selection window's "&Calcular".
  void Seleciona();
  // "&Salvar" of the cross-evaluation window, the save dialog answered with
  // `caminho`.
  void SalvaAvCruz(const std::string& caminho);
  std::vector<std::string> Mensagens() const;

 private:
  rtl::FormatSettings formatoAnterior_;
  forms::Application app_;
  std::unique_ptr<Programa> programa_;
  std::string pasta_;

 protected:
  Programa& P;
};

}  // namespace teste
}  // namespace korv
