#include "advanced/av_cruz.h"

namespace korv {

TFormAvCruz::TFormAvCruz(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Avaliação Cruzada");
}

}  // namespace korv
