#include "app/leia_me.h"

namespace korv {

TFAQ::TFAQ(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("FAQ");
}

}  // namespace korv
