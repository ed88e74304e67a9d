#include "results/alv_folg.h"

namespace korv {

TFormAlvos::TFormAlvos(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Alvos e Folgas");
}

}  // namespace korv
