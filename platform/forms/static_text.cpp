/*
 * Sets a starting size and stores the caption before Notify, so whoever reacts to the change
 * already finds the new text.
 */
#include "platform/forms/static_text.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

StaticText::StaticText(Control* parent) : Control(parent) {
  Width = 65;
  Height = 17;
}

void StaticText::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void StaticText::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
