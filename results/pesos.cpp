#include "results/pesos.h"

namespace korv {

TFrmPesos::TFrmPesos(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Pesos");
}

}  // namespace korv
