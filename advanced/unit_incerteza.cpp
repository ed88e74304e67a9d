#include "advanced/unit_incerteza.h"

namespace korv {

TFormIncerteza::TFormIncerteza(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Incertezas");
}

}  // namespace korv
