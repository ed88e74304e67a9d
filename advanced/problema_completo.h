// The full problem on the program object: brought back after a variable
// selection, and the grid column of each selected variable.
#pragma once

namespace korv {

struct Programa;

// After a variable selection MatDados, NumInputs and NumOutputs describe the
// selected model. This brings back the full problem as the data grid shows it
// (counts, data, ColunaDaVariavel); it does nothing when no selection is in
// force. The data window's run and save and a new selection call it first.
void RestauraProblemaCompleto(Programa& p);

// ColunaDaVariavel after a selection: variable p of the model is the grid's
// column OrdemVar[p]; all 0 when no selection is in force.
void MarcaVariaveisSelecionadas(Programa& p);

// The counts of the full problem, also while a selected model is in force.
void ContagensCompletas(const Programa& p, int& numInputs, int& numOutputs);

}  // namespace korv
