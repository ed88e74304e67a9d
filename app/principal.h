// Unit Principal: the window Form_Inicial.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TForm_Inicial : public forms::Form {
 public:
  TForm_Inicial(forms::Application& app, Programa& p);

  // Menu handlers written by other units: "Abrir" (the data-file reader,
  // app/arquivo_dados.cpp) and the frontier views (results/fronteira_menu.cpp).
  void Abrir1Click(forms::Object* Sender);
  void FPadraoClick(forms::Object* Sender);
  void FInvertClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
