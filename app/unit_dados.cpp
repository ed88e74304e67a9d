#include "app/unit_dados.h"

namespace korv {

TDados::TDados(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Entrada de Dados");
}

}  // namespace korv
