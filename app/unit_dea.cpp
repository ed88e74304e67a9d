#include "app/unit_dea.h"

namespace korv {

TApres::TApres(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Entrada de Dados");
}

}  // namespace korv
