// State of the variable selection, owned by unit UnitSelecao (the program object
// holds one instance). Sizes follow the program's limits: at most 150 DMUs and
// 20 variables, so at most 18 candidates in an iteration.
#pragma once

#include <array>

#include "model/dea_types.h"

namespace korv {

// Rows of the criteria table of one iteration.
enum LinhaCriterio {
  CritEficientes = 1,      // count of DMUs with efficiency exactly 1.0
  CritMedia = 2,           // mean efficiency
  CritParticipMedia = 3,   // share of the mean efficiency
  CritParticipEfic = 4,    // share of the efficient DMUs
  CritNotaEficiencia = 5,  // NotaEficiencia
  CritNotaDiscrim = 6,     // NotaDiscriminacao
  CritNotaFinal = 7,       // NotaFinal
};
inline constexpr int NumCriterios = 7;

struct EstadoSelecao {
  // The problem's data as the selection started; every candidate model and the
  // final model take their columns from it.
  model::TMatDEA MatOriginal{};
  // The selected variables in ascending order, entries 1..NumSelecionadas.
  std::array<int, model::MaxVariaveis + 1> OrdemVar{};
  int NumSelecionadas = 0;
  // The candidates of the current iteration in ascending order, 1..NumCandidatos.
  std::array<int, model::MaxVariaveis + 1> Candidatos{};
  int NumCandidatos = 0;
  // Standard efficiency of DMU o (row) under candidate c (column).
  std::array<std::array<double, model::MaxVariaveis + 1>, model::MaxDMU + 1> MatEfCand{};
  // The criteria table: row 1..7 (LinhaCriterio), column c per candidate.
  std::array<std::array<double, model::MaxVariaveis + 1>, NumCriterios + 1> MatCriterios{};
  // The selection's own LP tableau and final-basis lists.
  model::TTableau TableauSel{};
  model::TListaColunas NaoBasicasSel{};
  model::TListaLinhas BasicasSel{};
  int StatusSel = 0;
  // Weight-restriction rows of the final model, taken from MatRestr by variable.
  model::TMatDEA RestrSel{};
  int NumRestrSel = 0;

  // The full problem while a selected model of fewer variables stands in
  // MatDados, NumInputs and NumOutputs; what the selection left, so that a
  // problem replaced since is recognised and never overwritten.
  bool EmVigor = false;
  int NInOrig = 0;
  int NOutOrig = 0;
  int NumDMUSel = 0;
  int NumInputsSel = 0;
  int NumOutputsSel = 0;
  bool DadosDeArquivoSel = false;
};

}  // namespace korv
