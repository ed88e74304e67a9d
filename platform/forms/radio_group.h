// RadioGroup: a captioned box of radio buttons, one per item, at most one
// selected.
// - SetItemIndex to an item other than the selected one runs OnClick, from code
//   as from the user; setting the selected item again runs nothing.
// - UserSelect(i), a person clicking item i, does the same.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/string_list.h"

namespace korv::forms {

class RadioGroup : public Control {
 public:
  explicit RadioGroup(Control* parent);

  StringList Items;  // an ItemIndex beyond the items becomes -1
  int Columns = 1;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  int ItemIndex() const { return itemIndex_; }
  // Below -1 counts as -1, beyond the last item as the last item.
  void SetItemIndex(int index);

  bool UserSelect(int index);
  // A click on the box away from the buttons does nothing but focus it.
  bool UserClick() override;

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }

 private:
  void ItemsChanged();

  std::string caption_;
  int itemIndex_ = -1;
};

}  // namespace korv::forms
