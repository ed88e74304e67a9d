/*
 * Keeps itemIndex_ either -1 or a valid index into Items. Code and user selections meet in
 * SetItemIndex, which clicks only when the index changes to an item.
 */
#include "platform/forms/radio_group.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

RadioGroup::RadioGroup(Control* parent) : Control(parent), Items([this] { ItemsChanged(); }) {
  TabStop = true;
  Width = 185;
  Height = 105;
}

void RadioGroup::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void RadioGroup::SetItemIndex(int index) {
  if (index < -1) index = -1;
  // With no items this gives -1, so any request then selects nothing.
  if (index >= Items.Count()) index = Items.Count() - 1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  Notify(Change::ItemIndex);
  // The button that became checked clicks; none does for -1.
  if (index >= 0 && !Designing()) Click();
}

bool RadioGroup::UserSelect(int index) {
  if (!AcceptsUserInput() || index < 0 || index >= Items.Count()) return false;
  Dispatch([this, index] {
    TakeFocusNow();
    SetItemIndex(index);
  });
  return true;
}

bool RadioGroup::UserClick() {
  if (!AcceptsUserInput()) return false;
  Dispatch([this] { TakeFocusNow(); });
  return true;
}

void RadioGroup::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void RadioGroup::ItemsChanged() {
  // If item 2 was selected and two items remain, the selection is dropped rather than moved, and
  // no click runs.
  if (itemIndex_ >= Items.Count()) itemIndex_ = -1;
  Notify(Change::Items);
}

}  // namespace korv::forms
