// ComboBox: a list of items with one selected, shown as a drop-down.
// - SetItemIndex from code runs no handler.
// - UserSelect(i), a person choosing item i from the list, runs OnClick then
//   OnChange, also when i is the item already selected.
// - With csDropDownList the text is the selected item's; with csDropDown the
//   text can also be typed or set from code (and then may match no item).
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/string_list.h"
#include "platform/forms/text_editor.h"

namespace korv::forms {

enum ComboStyle { csDropDown, csDropDownList };

class ComboBox : public Control {
 public:
  explicit ComboBox(Control* parent);

  StringList Items;  // an ItemIndex beyond the items becomes -1
  forms::ComboStyle Style = csDropDown;
  int DropDownCount = 8;

  int ItemIndex() const { return itemIndex_; }
  // Selects item `index`; -1, or an index outside the items, selects none.
  // Runs no handler.
  void SetItemIndex(int index);
  std::string Text() const;
  // With csDropDown the text as given; with csDropDownList the item of that
  // text is selected (none if no item has it). Runs no handler.
  void SetText(const std::string& text);

  NotifyEvent OnChange;  // after a user selection, and after typed text (csDropDown)
  // OnClick (of Control) runs when the user selects an item.

  bool UserSelect(int index);
  // A click on the box opens its list: it focuses the box and runs nothing.
  bool UserClick() override;

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }
  void KeyDown(char key) override;
  void TypeCharacter(const std::string& character) override;
  void FocusEntered() override;
  forms::Color DefaultColor() const override { return clWindow; }

 private:
  void ItemsChanged();

  int itemIndex_ = -1;
  TextEditor text_;  // the typed text of csDropDown
};

}  // namespace korv::forms
