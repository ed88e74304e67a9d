#include "app/arquivo_dados.h"

#include "app/principal.h"
#include "app/unit_dados.h"

namespace korv {

void TForm_Inicial::Abrir1Click(forms::Object*) {}
void TDados::BBtnSalvarClick(forms::Object*) {}

}  // namespace korv
