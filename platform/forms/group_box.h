// GroupBox: a captioned frame around the controls made in it.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

class GroupBox : public Control {
 public:
  explicit GroupBox(Control* parent);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Accept(ComponentVisitor& visitor) override;

 private:
  std::string caption_;
};

}  // namespace korv::forms
