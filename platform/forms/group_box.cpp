/*
 * A captioned control that starts at 185 by 105, announces caption changes through Notify and
 * hands itself to visitors.
 */
#include "platform/forms/group_box.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

GroupBox::GroupBox(Control* parent) : Control(parent) {
  Width = 185;
  Height = 105;
}

void GroupBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void GroupBox::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
