/*
 * Sets the panel's starting size and announces a new caption through Notify after storing it, so a
 * listener reads the new text.
 */
#include "platform/forms/panel.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Panel::Panel(Control* parent) : Control(parent) {
  Width = 185;
  Height = 41;
}

void Panel::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void Panel::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
