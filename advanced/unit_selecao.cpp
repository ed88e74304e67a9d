#include "advanced/unit_selecao.h"

namespace korv {

TFormSelecao::TFormSelecao(forms::Application& app, Programa& p) : Form(app), P(p) {
  edtmodelo = new forms::Edit(this);
  edtorientacao = new forms::Edit(this);
  SetCaption("Seleção de Variáveis");
}

}  // namespace korv
