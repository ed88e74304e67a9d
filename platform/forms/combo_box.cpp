/*
 * Keeps a selected index and an editable text together over a list of items. Style decides what
 * Text reads: the item at the index for csDropDownList, the editor otherwise. SetItemIndex and
 * SetText only notify the back end, while choosing or typing also runs handlers, after the state
 * is updated.
 */
#include "platform/forms/combo_box.h"

#include <cctype>

#include "platform/forms/back_end.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

ComboBox::ComboBox(Control* parent) : Control(parent), Items([this] { ItemsChanged(); }) {
  TabStop = true;
  Width = 145;
  Height = 21;
}

void ComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= Items.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  text_.SetText(index >= 0 ? Items[index] : std::string());
  Notify(Change::ItemIndex);
}

std::string ComboBox::Text() const {
  if (Style == csDropDownList) return itemIndex_ >= 0 ? Items[itemIndex_] : std::string();
  return text_.Text();
}

void ComboBox::SetText(const std::string& text) {
  if (Style == csDropDownList) {
    SetItemIndex(Items.IndexOf(text));
    return;
  }
  text_.SetText(text);
  // Text that equals an item also selects it, so the index follows whatever was set.
  itemIndex_ = Items.IndexOf(text);
  Notify(Change::Text);
}

bool ComboBox::UserSelect(int index) {
  if (!AcceptsUserInput() || index < 0 || index >= Items.Count()) return false;
  // Focus comes first, and index and text are set before Click, so both handlers read the new
  // selection. An error in OnClick skips OnChange; Dispatch hands it on and the result is still
  // true.
  Dispatch([this, index] {
    TakeFocusNow();
    itemIndex_ = index;
    text_.SetText(Items[index]);
    Notify(Change::ItemIndex);
    Click();
    detail::Call(OnChange, this);
  });
  return true;
}

bool ComboBox::UserClick() {
  if (!AcceptsUserInput()) return false;
  Dispatch([this] { TakeFocusNow(); });
  return true;
}

void ComboBox::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void ComboBox::KeyDown(char key) {
  // Backspace on the editor must report a change, otherwise neither the back end nor OnChange
  // hears of the key.
  if (Style == csDropDown && key == keys::Backspace && text_.Backspace()) {
    itemIndex_ = Items.IndexOf(text_.Text());
    Notify(Change::Text);
    detail::Call(OnChange, this);
  }
}

void ComboBox::TypeCharacter(const std::string& character) {
  if (Style == csDropDown) {
    if (!text_.Type(character)) return;
    itemIndex_ = Items.IndexOf(text_.Text());
    Notify(Change::Text);
    detail::Call(OnChange, this);
    return;
  }
  // A drop-down list selects the next item that starts with the letter typed.
  auto lower = [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  int count = Items.Count();
  for (int step = 1; step <= count; ++step) {
    // Starts after the current item and wraps: with 3 items and index 2, the steps try 0, 1, 2.
    // The last step is the current item itself, so a sole match is selected again and its handlers
    // run again.
    int candidate = (itemIndex_ + step + count) % count;
    const std::string& item = Items[candidate];
    if (!item.empty() && lower(item[0]) == lower(character[0])) {
      itemIndex_ = candidate;
      Notify(Change::ItemIndex);
      Click();
      detail::Call(OnChange, this);
      return;
    }
  }
}

void ComboBox::FocusEntered() {
  if (Style == csDropDown) text_.SelectAll();
}

void ComboBox::ItemsChanged() {
  // With index 4 and 3 items left, the selection is dropped; no handler runs.
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
  Notify(Change::Items);
}

}  // namespace korv::forms
