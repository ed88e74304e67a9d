// BitBtn: a QPushButton with the glyph as its icon. Its "&" accelerator is
// drawn underlined, but Alt and the letter go to the form
// (Form::UserPressAccelerator), not to a Qt shortcut.
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>

#include "platform/forms/bit_btn.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// Clicks travel from the Qt button to UserClick inside Act; state travels the other way in
// SyncOwn, which compares before it sets, so a repeated sync leaves an unchanged button alone.
class BitBtnPeer : public ControlPeer {
 public:
  BitBtnPeer(QtBackEnd& backEnd, forms::BitBtn& button)
      : ControlPeer(backEnd, button, new QPushButton(ParentContainer(backEnd, button))) {
    // Qt makes buttons inside a QDialog auto-default, which would let the default mark follow the
    // focus; here SyncOwn sets it from the Default property.
    Button()->setAutoDefault(false);
    Button()->setFocusPolicy(Qt::StrongFocus);
    connect(Button(), &QPushButton::clicked, this, [this] {
      if (component_) Act([this] { Neutral().UserClick(); });
    });
  }

 protected:
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Button; }
  QPalette::ColorRole TextRole() const override { return QPalette::ButtonText; }
  bool FillsBackground() const override { return false; }

  void SyncOwn() override {
    const forms::BitBtn& button = Neutral();
    const QString caption = ToQString(button.Caption());
    if (Button()->text() != caption) {
      // setText derives a shortcut from the "&", so the shortcut has to be cleared after each new
      // text, not once at creation.
      Button()->setText(caption);
      Button()->setShortcut(QKeySequence());  // the form handles Alt and the letter
    }
    // The optional starts unset, so the first sync sets the icon even for an empty glyph; later
    // the image is converted again only when the glyph differs.
    if (!glyphShown_ || *glyphShown_ != button.Glyph) {
      glyphShown_ = button.Glyph;
      if (button.Glyph.Empty()) {
        Button()->setIcon(QIcon());
      } else {
        const QImage image = ToQImage(button.Glyph, /*transparentCorner=*/true);
        Button()->setIcon(QIcon(QPixmap::fromImage(image)));
        // Without this Qt would scale a larger glyph down to the icon size of the style.
        Button()->setIconSize(image.size());
      }
    }
    // Qt draws the icon at the leading edge, so a right-to-left layout moves it to the right of
    // the text.
    const Qt::LayoutDirection direction =
        button.Layout == forms::blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight;
    if (Button()->layoutDirection() != direction) Button()->setLayoutDirection(direction);
    if (Button()->isDefault() != button.Default) Button()->setDefault(button.Default);
  }

 private:
  QPushButton* Button() const { return static_cast<QPushButton*>(widget_.data()); }
  forms::BitBtn& Neutral() const { return *static_cast<forms::BitBtn*>(component_); }

  std::optional<forms::Bitmap> glyphShown_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeBitBtnPeer(QtBackEnd& backEnd, forms::BitBtn& button) {
  return std::make_unique<BitBtnPeer>(backEnd, button);
}

}  // namespace korv::qt
