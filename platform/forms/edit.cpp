/*
 * Routes text changes from code and from keys into the shared editor_, then tells the back end and
 * OnChange. SetText and the key methods end in TextChanged only when the text really changed, and
 * OnChange stays silent while the form is being constructed.
 */
#include "platform/forms/edit.h"

#include "platform/forms/back_end.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Edit::Edit(Control* parent) : Control(parent) {
  TabStop = true;
  Width = 121;
  Height = 21;
}

void Edit::SetText(const std::string& text) {
  std::string before = editor_.Text();
  editor_.SetText(text);
  // Compares the editor's own text before and after, not the argument, since the editor decides
  // what it keeps.
  if (editor_.Text() != before) TextChanged();
}

void Edit::SetSelection(int start, int length) {
  editor_.SetSelection(start, length);
  Notify(Change::Text);
}

void Edit::SelectAll() {
  editor_.SelectAll();
  Notify(Change::Text);
}

void Edit::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void Edit::KeyDown(char key) {
  if (key == keys::Backspace && !ReadOnly && editor_.Backspace()) TextChanged();
}

void Edit::TypeCharacter(const std::string& character) {
  if (!ReadOnly && editor_.Type(character)) TextChanged();
}

void Edit::FocusEntered() {
  if (AutoSelect) SelectAll();
}

void Edit::TextChanged() {
  Notify(Change::Text);
  if (!Designing()) detail::Call(OnChange, this);
}

MaskEdit::MaskEdit(Control* parent) : Edit(parent) {}

void MaskEdit::SetEditMask(const std::string& mask) {
  std::string before = editor_.Text();
  editor_.SetMask(mask);
  Notify(Change::Text);
  // The back end is told in any case, but OnChange runs only if the new mask altered the text.
  if (editor_.Text() != before && !Designing()) detail::Call(OnChange, this);
}

void MaskEdit::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
