/*
 * Stores a caption and announces its changes; no text is measured here, so SetCaption itself
 * leaves Width and Height as they are.
 */
#include "platform/forms/label.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Label::Label(Control* parent) : Control(parent) {
  Width = 65;
  Height = 17;
}

void Label::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void Label::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
