// ToolBar: a bar along the top of its form (it holds no buttons in this program).
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

class ToolBar : public Control {
 public:
  explicit ToolBar(Control* parent);  // aligned to the top, 29 pixels high

  int ButtonWidth = 23;
  int ButtonHeight = 22;
  bool Flat = false;
  bool ShowCaptions = false;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Accept(ComponentVisitor& visitor) override;

 protected:
  forms::Color DefaultColor() const override { return clBtnFace; }

 private:
  std::string caption_;
};

}  // namespace korv::forms
