/*
 * Holds the panels in the order they were added, plus a separate simple text. Changes to either
 * are announced as Change::Panels, whichever of the two SimplePanel selects.
 */
#include "platform/forms/status_bar.h"

#include "platform/forms/back_end.h"
#include "platform/forms/string_list.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

StatusBar::StatusBar(Control* parent) : Control(parent) {
  Align = alBottom;
  Height = 19;
}

int StatusBar::AddPanel(int width, forms::Alignment alignment) {
  panels_.push_back(StatusPanel{width, alignment, {}});
  Notify(Change::Panels);
  // The index stays valid for SetPanelText, as panels are only appended here.
  return static_cast<int>(panels_.size()) - 1;
}

void StatusBar::SetPanelText(int index, std::string text) {
  // Testing below zero first keeps the cast to size_t from wrapping.
  if (index < 0 || index >= static_cast<int>(panels_.size())) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
  panels_[static_cast<size_t>(index)].Text = std::move(text);
  Notify(Change::Panels);
}

void StatusBar::SetSimpleText(std::string text) {
  simpleText_ = std::move(text);
  Notify(Change::Panels);
}

void StatusBar::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
