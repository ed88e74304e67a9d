#include "app/principal.h"

namespace korv {

void TForm_Inicial::FPadraoClick(forms::Object*) {}
void TForm_Inicial::FInvertClick(forms::Object*) {}

}  // namespace korv
