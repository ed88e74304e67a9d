#include "app/principal.h"

namespace korv {

TForm_Inicial::TForm_Inicial(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Zebrin v3.0");
}

}  // namespace korv
