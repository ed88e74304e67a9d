/*
 * Starts a bar aligned to the top at its default size, and reports a caption through Notify even
 * when the text is unchanged.
 */
#include "platform/forms/tool_bar.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

ToolBar::ToolBar(Control* parent) : Control(parent) {
  Width = 150;
  Height = 29;
  Align = alTop;
}

void ToolBar::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void ToolBar::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
