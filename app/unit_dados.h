// Unit UnitDados: the window Dados.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TDados : public forms::Form {
 public:
  TDados(forms::Application& app, Programa& p);

  // "&Salvar": the data-file writer (app/arquivo_dados.cpp).
  void BBtnSalvarClick(forms::Object* Sender);

 private:
  Programa& P;
};

}  // namespace korv
