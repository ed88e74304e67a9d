// Helpers of the data-file tests: a started program with the headless back
// end, a scratch folder, the user actions "Abrir" and "&Salvar", and a
// snapshot of everything a refused file must leave as it was.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/programa.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"

namespace korv::teste {

// The bytes of a file; empty when it does not exist.
std::string LeBytes(const std::string& caminho);
void GravaBytes(const std::string& caminho, const std::string& bytes);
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

class ProgramaTeste : public ::testing::Test {
 protected:
  ProgramaTeste();
  ~ProgramaTeste() override;

  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  Programa& P() { return *programa_; }
  std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }
  const std::string& Pasta() const { return pasta_; }

  // Chooses "Abrir" with `caminho` as the open dialog's answer.
  void Abre(const std::string& caminho);
  // Clicks "&Salvar" with `caminho` as the save dialog's answer.
  void Salva(const std::string& caminho);
  // The texts of the message boxes shown so far.
  std::vector<std::string> Mensagens();

 private:
  forms::Application app_;
  std::unique_ptr<Programa> programa_;
  std::string pasta_;
};

}  // namespace korv::teste
