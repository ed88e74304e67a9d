#include "multicriteria/unit_fmulticriterio.h"

namespace korv {

TFrm_Matriz_Multicriterio::TFrm_Matriz_Multicriterio(forms::Application& app, Programa& p) : Form(app), P(p) {
  SetCaption("Multicritério");
}

}  // namespace korv
