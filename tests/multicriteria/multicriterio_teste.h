// A started program with the headless back end, and what a person does in the
// multicriteria module: choose "Novo &Multicriterio", type the counts and
// "&OK", type the matrix, "&Calcular", read the grid, the totals and the
// message boxes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/principal.h"
#include "app/programa.h"
#include "multicriteria/unit_fmulticriterio.h"
#include "multicriteria/unit_multicriterio.h"
#include "multicriteria/unit_result_mult.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"

namespace korv::teste {

using Tabela = std::vector<std::vector<std::string>>;

class MulticriterioEmUso : public ::testing::Test {
 protected:
  MulticriterioEmUso();

  forms::HeadlessBackEnd& Back() { return app_.Headless(); }

  void Escolhe(forms::MenuItem* item);
  // Types the two counts into the counts dialog (already shown) and clicks "&OK".
  void DigitaContagens(const std::string& alternativas, const std::string& criterios);
  // "Novo &Multicriterio", the counts and "&OK".
  void NovaMatriz(int alternativas, int criterios);
  // Types one row of evaluations per alternative, criterion 1 first.
  void DigitaMatriz(const Tabela& linhas);
  void Calcula();
  // The data cells of the matrix grid, one row per alternative.
  Tabela Matriz() const;
  // Column 1 of the results grid below its heading, as shown.
  std::vector<std::string> Totais() const;
  std::vector<std::string> Mensagens() const;

 private:
  forms::Application app_;
  std::unique_ptr<Programa> programa_;

 protected:
  Programa& P;
  TForm_Inicial& Menu;
  TForm_Multi& Contagens;
  TFrm_Matriz_Multicriterio& Janela;
  forms::StringGrid& Grade;
  TfmResultBorda& Resultado;
};

}  // namespace korv::teste
