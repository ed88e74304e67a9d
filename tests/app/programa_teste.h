// A started program with the headless back end, and the user's actions on it:
// choosing menu items, typing counts into the dimensions dialog, typing values
// into the data grid, reading the message boxes shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/principal.h"
#include "app/programa.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/forms/application.h"
#include "platform/forms/headless_back_end.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::teste {

class ProgramaEmUso : public ::testing::Test {
 protected:
  ProgramaEmUso();

  forms::HeadlessBackEnd& Back() { return app_.Headless(); }
  forms::Application& App() { return app_; }

  // A person chooses the item; fails the test when it cannot be chosen.
  void Escolhe(forms::MenuItem* item);
  // Types the three counts into the dimensions dialog (already shown) and
  // clicks "&OK".
  void DigitaContagens(const std::string& dmus, const std::string& inputs,
                       const std::string& outputs);
  // "Novo &DEA", then the counts and "&OK".
  void NovoProblema(int dmus, int inputs, int outputs);
  // Types one row of values per DMU into the data grid, inputs first.
  void DigitaValores(const std::vector<std::vector<std::string>>& linhas);
  // Clicks "&Calcular".
  void Calcula();
  // The texts of the message boxes shown so far, in order.
  std::vector<std::string> Mensagens() const;
  // The focused control of a form, by name ("" when none).
  static std::string Foco(const forms::Form& form);

 private:
  rtl::testing::FormatGuard formato_{rtl::testing::kDecimalPoint};
  forms::Application app_;
  std::unique_ptr<Programa> programa_;

 protected:
  Programa& P;
  TForm_Inicial& Menu;
  TDados& Dados;
  TApres& Apres;
};

}  // namespace korv::teste
