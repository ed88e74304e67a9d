/*
 * Binds the fixture's window references to the program started by its base, and names a form's
 * focused control.
 */
#include "tests/app/programa_teste.h"

namespace korv::teste {

ProgramaEmUso::ProgramaEmUso()
    : ProgramaEmTeste(kPontoDecimal),
      Menu(*P().Form_Inicial),
      Dados(*P().Dados),
      Apres(*P().Apres) {}

std::string ProgramaEmUso::Foco(const forms::Form& form) {
  return form.ActiveControl() ? form.ActiveControl()->Name : "";
}

}  // namespace korv::teste
