// StaticText: a caption in a window of its own; like Label, with a border.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

enum StaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class StaticText : public Control {
 public:
  explicit StaticText(Control* parent);

  forms::Alignment Alignment = taLeftJustify;
  forms::StaticBorderStyle BorderStyle = sbsNone;
  bool AutoSize = true;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  void Accept(ComponentVisitor& visitor) override;

 private:
  std::string caption_;
};

}  // namespace korv::forms
