// Image: shows a Bitmap. With AutoSize, SetPicture takes the picture's size.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/forms/control.h"

namespace korv::forms {

class Image : public Control {
 public:
  explicit Image(Control* parent);

  bool AutoSize = false;
  bool Center = false;
  bool Stretch = false;
  bool Proportional = false;
  bool Transparent = false;

  const Bitmap& Picture() const { return picture_; }
  void SetPicture(Bitmap picture);

  void Accept(ComponentVisitor& visitor) override;

 private:
  Bitmap picture_;
};

}  // namespace korv::forms
