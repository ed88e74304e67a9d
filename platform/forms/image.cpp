/*
 * Holds a bitmap and announces each new one; AutoSize is read only inside SetPicture, so turning
 * it on later changes no size until the next picture.
 */
#include "platform/forms/image.h"

#include "platform/forms/back_end.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Image::Image(Control* parent) : Control(parent) {
  Width = 105;
  Height = 105;
}

void Image::SetPicture(Bitmap picture) {
  picture_ = std::move(picture);
  if (AutoSize) {
    Width = picture_.Width();
    Height = picture_.Height();
  }
  Notify(Change::Picture);
}

void Image::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
