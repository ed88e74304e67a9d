// StatusBar: a bar of text panels along the bottom of its form.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace korv::forms {

struct StatusPanel {
  int Width = 50;
  forms::Alignment Alignment = taLeftJustify;
  std::string Text;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(Control* parent);  // aligned to the bottom

  bool SimplePanel = false;  // one text over the whole bar in place of the panels

  const std::vector<StatusPanel>& Panels() const { return panels_; }
  int AddPanel(int width, forms::Alignment alignment = taLeftJustify);  // returns its index
  void SetPanelText(int index, std::string text);  // throws EListError for a bad index
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(std::string text);

  void Accept(ComponentVisitor& visitor) override;

 protected:
  forms::Color DefaultColor() const override { return clBtnFace; }

 private:
  std::vector<StatusPanel> panels_;
  std::string simpleText_;
};

}  // namespace korv::forms
