#include "advanced/unit_fdea.h"

namespace korv {

TFormFuzzy::TFormFuzzy(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Fuzzy - DEA");
}

}  // namespace korv
