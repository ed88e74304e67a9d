// Unit Editor: the names editor FormEditor. DMU and variable names live only in
// the data grid; the editor copies them into two lists of its own when it is
// shown and back into the data grid on "&OK".
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TFormEditor : public forms::Form {
 public:
  TFormEditor(forms::Application& app, Programa& p);

  forms::Label* LblDMU;
  forms::StringGrid* StGDMUs;
  forms::Label* LblVars;
  forms::StringGrid* StGVars;
  forms::BitBtn* BitBtnOK;
  forms::BitBtn* BitBtnCancel;

  void FormShow(forms::Object* Sender);
  void BitBtnOKClick(forms::Object* Sender);
  void BitBtnCancelClick(forms::Object* Sender);
  void StGDMUsKeyPress(forms::Object* Sender, char& Key);
  void StGVarsKeyPress(forms::Object* Sender, char& Key);

 private:
  forms::StringGrid* CriaLista(const char* nome, int left);
  // Enter goes down the list; from its last row the focus goes to `proximo`.
  // A typed blank is discarded, so no name gets one.
  void TeclaNaLista(forms::StringGrid& lista, forms::Control& proximo, char& Key);

  Programa& P;
};

// "Editor" of the main menu and "&Editor" of the data window: shows the names
// editor for the full problem (after a variable selection too). Counts that the
// dimensions dialog refused are reported (engine::ELimiteDEA) and the editor
// does not open.
void MostraEditor(Programa& p);

}  // namespace korv
