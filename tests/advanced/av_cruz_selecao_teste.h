// A started program with the headless back end and a scratch folder, and the
// user's actions that lead to the cross evaluation and the variable selection:
// a problem typed through "Novo &DEA" or opened with "Abrir", the data window's
// choices and "&Calcular".
#pragma once

#include <string>
#include <vector>

#include "tests/support/programa_teste.h"

namespace korv::teste {

// tests/advanced/fixtures/<nome>.
std::string FixtureAvancada(const std::string& nome);

// Values of N DMUs with I + O variables in [1, 100), as grid texts with 4
// decimals and the locale's decimal separator (a fixed seed).
std::vector<std::vector<std::string>> ValoresAleatorios(unsigned semente, int N, int variaveis);

class ProgramaAvancado : public ProgramaEmTeste {
 protected:
  ProgramaAvancado() : ProgramaEmTeste(kPontoDecimal) {}

  std::string Caminho(const std::string& nome) const { return pasta_.Caminho(nome); }

  // The cross evaluation of the problem in the data window: "Avaliação
  // Cruzada", then "&Calcular".
  void AvaliaCruzado();
  // "Seleção de Variáveis", then the selection window's "&Calcular".
  void Seleciona();
  // "&Salvar" of the cross-evaluation window, the save dialog answered with
  // `caminho`.
  void SalvaAvCruz(const std::string& caminho);

 private:
  PastaTemporaria pasta_{"korv-avcruz"};
};

}  // namespace korv::teste
