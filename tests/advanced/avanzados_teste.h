// Helpers of the tests of the advanced-options, restriction, virtual-limits,
// uncertainty and fuzzy windows: a started program with the headless back end
// in a decimal-comma locale, and the user actions that set up a problem and
// open the entry windows, the way a person does it.
#pragma once

#include <string>

#include "platform/forms/edit.h"
#include "tests/support/programa_teste.h"

namespace korv::teste {

class JanelasAvancadas : public ProgramaEmTeste {
 protected:
  JanelasAvancadas();

  // "Novo &DEA", the three counts replacing what the dimensions dialog's
  // fields hold and "&OK", then the values (row k for DMU k, inputs first)
  // typed into the data grid.
  void NovoProblema(int dmus, int inputs, int outputs, const Valores& valores = {});
  // The data window's advanced choice "Restrição aos pesos".
  void EscolheRestricaoAosPesos();
  // Replaces the text of a field by typing, as a person who selected it all.
  static void Digita(forms::Edit& campo, const std::string& texto);
  // The count typed in the options window, then its "&Ok".
  void OkComContagem(const std::string& contagem);
};

}  // namespace korv::teste
