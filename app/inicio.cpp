#include "app/inicio.h"

namespace korv {

TFormIntro::TFormIntro(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Zebrin v.3.0");
}

}  // namespace korv
