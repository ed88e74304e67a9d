// Label: a caption drawn on its parent. It takes no focus and no keys; a click
// runs OnClick.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

class Label : public Control {
 public:
  explicit Label(Control* parent);

  forms::Alignment Alignment = taLeftJustify;
  forms::VerticalAlignment Layout = tlTop;
  bool WordWrap = false;
  bool AutoSize = true;
  bool Transparent = false;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Accept(ComponentVisitor& visitor) override;

 private:
  std::string caption_;
};

}  // namespace korv::forms
