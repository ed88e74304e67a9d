#include "multicriteria/unit_multicriterio.h"

namespace korv {

TForm_Multi::TForm_Multi(forms::Application& app, Programa& p) : Form(app), P(p) {
  ME_Alternativas = new forms::MaskEdit(this);
  ME_criterio = new forms::MaskEdit(this);
  SetCaption("Multicriterio");
}

}  // namespace korv
