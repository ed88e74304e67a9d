// Edit: a one-line text field.
// - SetText from code runs OnChange, as typing does.
// - Focusing the field (by code, Tab or an entry point) selects its whole text
//   when AutoSelect is set, so typing then replaces it.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/text_editor.h"

namespace korv::forms {

class Edit : public Control {
 public:
  explicit Edit(Control* parent);

  bool ReadOnly = false;
  bool AutoSelect = true;
  forms::Alignment Alignment = taLeftJustify;

  std::string Text() const { return editor_.Text(); }
  void SetText(const std::string& text);
  int MaxLength() const { return editor_.MaxLength; }
  void SetMaxLength(int length) { editor_.MaxLength = length; }

  int SelStart() const { return editor_.SelStart(); }
  int SelLength() const { return editor_.SelLength(); }
  void SetSelection(int start, int length);  // as a person's mouse would
  void SelectAll();

  NotifyEvent OnChange;  // after every change of the text, by code or typing

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }
  void KeyDown(char key) override;
  void TypeCharacter(const std::string& character) override;
  void FocusEntered() override;
  forms::Color DefaultColor() const override { return clWindow; }
  void TextChanged();

  TextEditor editor_;
};

}  // namespace korv::forms
