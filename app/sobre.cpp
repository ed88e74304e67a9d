#include "app/sobre.h"

namespace korv {

TFormSobre::TFormSobre(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Sobre este programa");
}

}  // namespace korv
