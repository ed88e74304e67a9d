// The stepwise selection of variables, and the way back from its model to the
// full problem.
#pragma once

namespace korv {

struct Programa;

// After a variable selection MatDados, NumInputs and NumOutputs describe the
// selected model. This brings back the full problem as the data grid shows it
// (counts, data, ColunaDaVariavel); it does nothing when no selection is in
// force. The data window's run and save and a new selection call it first.
void RestauraProblemaCompleto(Programa& p);

}  // namespace korv
