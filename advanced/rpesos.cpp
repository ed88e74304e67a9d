#include "advanced/rpesos.h"

namespace korv {

TFormRPesos::TFormRPesos(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Restrições aos pesos");
}

}  // namespace korv
