/*
 * Defines RestauraProblemaCompleto with an empty body: calling it changes nothing.
 */
#include "advanced/selecao_variaveis.h"

#include "app/programa.h"

namespace korv {

void RestauraProblemaCompleto(Programa&) {}

}  // namespace korv
