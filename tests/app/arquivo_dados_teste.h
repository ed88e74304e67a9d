// Helpers of the data-file tests: a started program with the headless back
// end, a scratch folder, the user action "&Salvar", and a snapshot of
// everything a refused file must leave as it was.
#pragma once

#include <string>
#include <vector>

#include "program/programa.h"
#include "tests/support/programa_teste.h"

namespace korv::teste {

std::string Fixture(const std::string& nome);  // path of tests/app/fixtures/<nome>
// The names in a folder, sorted.
std::vector<std::string> Conteudo(const std::string& pasta);

// What the program holds of the current problem.
struct EstadoProblema {
  int NumDMU = 0;
  int NumInputs = 0;
  int NumOutputs = 0;
  bool DadosDeArquivo = false;
  model::TMatDEA MatDados{};
  int Linhas = 0;
  int Colunas = 0;
  std::vector<std::string> Celulas;  // every cell a problem within the limits can use
  bool DadosVisivel = false;
  bool CalcularHabilitado = false;
  bool operator==(const EstadoProblema&) const = default;
};
EstadoProblema Estado(const Programa& p);

class ProgramaTeste : public ProgramaEmTeste {
 protected:
  std::string Caminho(const std::string& nome) const { return pasta_.Caminho(nome); }
  const std::string& Pasta() const { return pasta_.Pasta(); }

  // Clicks "&Salvar" with `caminho` as the save dialog's answer.
  void Salva(const std::string& caminho);

 private:
  PastaTemporaria pasta_{"korv-dados"};
};

}  // namespace korv::teste
