// Memo: a text of several lines. Typing goes to the end of the text; Enter
// starts a new line (when WantReturns), Backspace deletes the last character.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/string_list.h"

namespace korv::forms {

class Memo : public Control {
 public:
  explicit Memo(Control* parent);

  StringList Lines;  // changing it runs OnChange
  bool ReadOnly = false;
  bool WordWrap = true;
  bool WantReturns = true;
  bool WantTabs = false;
  forms::ScrollStyle ScrollBars = ssNone;
  forms::Alignment Alignment = taLeftJustify;

  std::string Text() const { return Lines.Text(); }
  void SetText(const std::string& text) { Lines.SetText(text); }

  NotifyEvent OnChange;

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }
  bool WantsKey(char key) const override;
  void KeyDown(char key) override;
  void TypeCharacter(const std::string& character) override;
  forms::Color DefaultColor() const override { return clWindow; }

 private:
  void LinesChanged();
};

}  // namespace korv::forms
