#include "multicriteria/unit_result_mult.h"

namespace korv {

TfmResultBorda::TfmResultBorda(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Resultados Borda!");
}

}  // namespace korv
