// What a person does in the multicriteria module of a started program: choose
// "Novo &Multicriterio", type the counts and "&OK", type the matrix,
// "&Calcular", read the grid, the totals and the message boxes.
#pragma once

#include <string>
#include <vector>

#include "app/principal.h"
#include "multicriteria/unit_fmulticriterio.h"
#include "multicriteria/unit_multicriterio.h"
#include "multicriteria/unit_result_mult.h"
#include "tests/support/programa_teste.h"

namespace korv::teste {

using Tabela = Valores;

class MulticriterioEmUso : public ProgramaEmTeste {
 protected:
  MulticriterioEmUso();

  // Types the two counts into the multicriteria counts dialog (already shown)
  // and clicks "&OK".
  void DigitaContagens(const std::string& alternativas, const std::string& criterios);
  // "Novo &Multicriterio", the counts and "&OK".
  void NovaMatriz(int alternativas, int criterios);
  // Types one row of evaluations per alternative, criterion 1 first.
  void DigitaMatriz(const Tabela& linhas) { DigitaNaGrade(Grade, linhas); }
  // "&Calcular" of the matrix window.
  void Calcula();
  // The data cells of the matrix grid, one row per alternative.
  Tabela Matriz() const;
  // Column 1 of the results grid below its heading, as shown.
  std::vector<std::string> Totais() const;

  TForm_Inicial& Menu;
  TForm_Multi& Contagens;
  TFrm_Matriz_Multicriterio& Janela;
  forms::StringGrid& Grade;
  TfmResultBorda& Resultado;
};

}  // namespace korv::teste
