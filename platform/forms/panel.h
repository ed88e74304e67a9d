// Panel: a raised or lowered area holding the controls made in it.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

class Panel : public Control {
 public:
  explicit Panel(Control* parent);

  forms::BevelCut BevelOuter = bvRaised;
  forms::BevelCut BevelInner = bvNone;
  int BevelWidth = 1;   // pixels
  int BorderWidth = 0;  // pixels between the outer and the inner bevel
  forms::Alignment Alignment = taCenter;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Accept(ComponentVisitor& visitor) override;

 protected:
  forms::Color DefaultColor() const override { return clBtnFace; }

 private:
  std::string caption_;
};

}  // namespace korv::forms
