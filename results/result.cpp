#include "results/result.h"

namespace korv {

TFormResult::TFormResult(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Resultados");
}

}  // namespace korv
