#include "advanced/virtuais.h"

namespace korv {

TFormVirtual::TFormVirtual(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Virtuais");
}

}  // namespace korv
