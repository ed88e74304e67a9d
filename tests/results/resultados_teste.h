// Helpers of the results tests: a started program with the headless back end
// and a scratch folder (the actions that lead to the results window are the
// support library's), the results file ("&Salvar") and the grids' cells.
#pragma once

#include <string>
#include <vector>

#include "tests/support/programa_teste.h"

namespace korv {
namespace forms {
class StringGrid;
}

namespace teste {

// Path of tests/results/fixtures/<nome>.
std::string Fixture(const std::string& nome);

// Every cell of a grid within its size, row by row: linhas[r][c].
std::vector<std::vector<std::string>> Celulas(const forms::StringGrid& grade);

class ResultadosTeste : public ProgramaEmTeste {
 protected:
  ResultadosTeste() : ProgramaEmTeste(kPontoDecimal) {}

  std::string Caminho(const std::string& nome) const { return pasta_.Caminho(nome); }
  // "&Salvar" of the results window with `caminho` as the save dialog's answer.
  void Salva(const std::string& caminho);
  // Weight restrictions through the advanced-options and coefficient windows:
  // one row of coefficients (as typed) per restriction, RGrNorm on "Sim" when
  // `normalizar`.
  void DigitaRestricoes(const std::vector<std::vector<std::string>>& linhas, bool normalizar);

 private:
  PastaTemporaria pasta_{"korv-results"};
};

}  // namespace teste
}  // namespace korv
