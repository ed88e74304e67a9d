#include "advanced/avanzados.h"

namespace korv {

TFormAvanz::TFormAvanz(forms::Application& app, Programa& p) : Form(app), P(p) {
  RGTipoRest = new forms::RadioGroup(this);
  RGTipoRest->Items.Add("Região de Segurança");
  RGTipoRest->Items.Add("Virtuais");
  RGTipoRest->SetItemIndex(0);
  RGrNorm = new forms::RadioGroup(this);
  RGrNorm->Items.Add("Não");
  RGrNorm->Items.Add("Sim");
  RGrNorm->SetItemIndex(0);
  SetCaption("Opções Avançadas");
}

}  // namespace korv
