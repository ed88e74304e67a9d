// The program started in a decimal-point locale, with the windows of the
// application shell at hand by name.
#pragma once

#include <string>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "tests/support/programa_teste.h"

namespace korv::teste {

class ProgramaEmUso : public ProgramaEmTeste {
 protected:
  ProgramaEmUso();

  // The focused control of a form, by name ("" when none).
  static std::string Foco(const forms::Form& form);

  TForm_Inicial& Menu;
  TDados& Dados;
  TApres& Apres;
};

}  // namespace korv::teste
