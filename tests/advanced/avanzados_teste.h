// Helpers of the tests of the advanced-options, restriction, virtual-limits,
// uncertainty and fuzzy windows: a started program with the headless back end
// in a decimal-comma locale, and the user actions that set up a problem and
// open the entry windows, the way a person does it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/programa.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"
#include "platform/forms/edit.h"
#include "platform/rtl/format_settings.h"

namespace korv::teste {

// Values of a problem as typed, row k for DMU k, inputs first.
using Valores = std::vector<std::vector<std::string>>;

class JanelasAvancadas : public ::testing::Test {
 protected:
  JanelasAvancadas();
  ~JanelasAvancadas() override;

  Programa& P() { return *programa_; }
  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  // Texts of the message boxes shown so far.
  std::vector<std::string> Mensagens() const;

  // "Novo &DEA", the three counts in the dimensions dialog and "&OK", then the
  // values typed into the data grid.
  void NovoProblema(int dmus, int inputs, int outputs, const Valores& valores = {});
  // The data window's advanced choice "Restrição aos pesos".
  void EscolheRestricaoAosPesos();
  // Replaces the text of a field by typing, as a person who selected it all.
  static void Digita(forms::Edit& campo, const std::string& texto);
  // The count typed in the options window, then its "&Ok".
  void OkComContagem(const std::string& contagem);

 private:
  rtl::FormatSettings formatoAnterior_;
  forms::Application app_;
  std::unique_ptr<Programa> programa_;
};

}  // namespace korv::teste
