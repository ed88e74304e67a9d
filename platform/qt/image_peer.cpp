// Image: draws its picture, centred, stretched or at the top-left corner.
// A transparent image leaves out the colour of its bottom-left pixel, as the
// classic library does with bitmaps.
#include <QPainter>
#include <QWidget>

#include "platform/forms/image.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

class ImageWidget : public QWidget {
 public:
  using QWidget::QWidget;
  QImage picture;
  bool center = false;
  bool stretch = false;
  bool proportional = false;

 protected:
  // The size is settled first and the position after it, so centring works on the scaled picture.
  // A 300x200 picture in a 150x150 control, stretched, proportional and centred, becomes 150x100
  // and is drawn at (0, 25).
  void paintEvent(QPaintEvent*) override {
    if (picture.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize size = picture.size();
    if (stretch) {
      size = proportional ? picture.size().scaled(this->size(), Qt::KeepAspectRatio) : this->size();
    } else if (proportional && (size.width() > width() || size.height() > height())) {
      // Without stretching, a proportional picture is only ever shrunk, when either side is too
      // long; a smaller one keeps its own size.
      size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    }
    QPoint at(0, 0);
    // The offset goes negative for a picture larger than the control: 300x200 unscaled in 150x150
    // starts at (-75, -25), so its middle part shows.
    if (center) at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawImage(QRect(at, size), picture);
  }
};

class ImagePeer : public ControlPeer {
 public:
  ImagePeer(QtBackEnd& backEnd, forms::Image& image)
      : ControlPeer(backEnd, image, new ImageWidget(ParentContainer(backEnd, image))) {}

 protected:
  bool ClickOnRelease() const override { return true; }
  bool FillsBackground() const override { return !Neutral().Transparent; }

  void SyncOwn() override {
    const forms::Image& image = Neutral();
    auto* w = static_cast<ImageWidget*>(widget_.data());
    bool changed = false;
    // Transparency goes into the converted image, so a change of the flag alone also needs a new
    // conversion. Other syncs reuse the image.
    if (!shown_ || *shown_ != image.Picture() || transparent_ != image.Transparent) {
      shown_ = image.Picture();
      transparent_ = image.Transparent;
      w->picture = ToQImage(image.Picture(), image.Transparent);
      changed = true;
    }
    if (w->center != image.Center || w->stretch != image.Stretch ||
        w->proportional != image.Proportional) {
      w->center = image.Center;
      w->stretch = image.Stretch;
      w->proportional = image.Proportional;
      changed = true;
    }
    // The widget's fields are plain data: setting them repaints nothing by itself.
    if (changed) w->update();
  }

 private:
  const forms::Image& Neutral() const { return *static_cast<forms::Image*>(component_); }

  // The picture last converted; empty until the first sync, which therefore always converts.
  std::optional<forms::Bitmap> shown_;
  bool transparent_ = false;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeImagePeer(QtBackEnd& backEnd, forms::Image& image) {
  return std::make_unique<ImagePeer>(backEnd, image);
}

}  // namespace korv::qt
