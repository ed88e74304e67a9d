// Label and StaticText: QLabels showing their caption as plain text. With
// AutoSize the label takes the size of its text and keeps its left and top.
#include <QLabel>

#include "platform/forms/label.h"
#include "platform/forms/static_text.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// Caption, alignment and AutoSize of either kind.
template <class Neutral>
class CaptionPeer : public ControlPeer {
 public:
  CaptionPeer(QtBackEnd& backEnd, Neutral& control)
      : ControlPeer(backEnd, control, new QLabel(ParentContainer(backEnd, control))) {
    // By default a QLabel guesses the format, and a caption that looks like markup would be shown
    // as rich text.
    Label()->setTextFormat(Qt::PlainText);
    Label()->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  bool ClickOnRelease() const override { return true; }

  void SyncCaption(Qt::Alignment alignment, bool wordWrap) {
    const QString caption = ToQString(Neutral_().Caption());
    if (Label()->text() != caption) Label()->setText(caption);
    if (Label()->alignment() != alignment) Label()->setAlignment(alignment);
    if (Label()->wordWrap() != wordWrap) Label()->setWordWrap(wordWrap);
  }

  // Measures the QLabel as it stands, not the neutral control's caption: text, word wrap and frame
  // must have been synced before, or the size is that of the old ones. Negative widths and heights
  // count as 0.
  QRect AutoSizedBounds(bool autoSize, bool wordWrap) const {
    const Neutral& c = Neutral_();
    QRect bounds(c.Left, c.Top, std::max(c.Width, 0), std::max(c.Height, 0));
    if (!autoSize) return bounds;
    if (wordWrap) {
      // A wrapped label keeps its width and takes only its height from the text: at width 100, a
      // caption that breaks into three lines stays 100 wide and becomes three lines high.
      bounds.setHeight(Label()->heightForWidth(bounds.width()));
    } else {
      // Unwrapped text sets both width and height, so the control's own size is ignored.
      bounds.setSize(Label()->sizeHint());
    }
    return bounds;
  }

  QLabel* Label() const { return static_cast<QLabel*>(widget_.data()); }
  // Dereferences component_ unchecked, so it may be called only while the peer still has its
  // control.
  Neutral& Neutral_() const { return *static_cast<Neutral*>(component_); }
};

class LabelPeer : public CaptionPeer<forms::Label> {
 public:
  using CaptionPeer::CaptionPeer;

 protected:
  bool FillsBackground() const override { return !Neutral_().Transparent; }
  void SyncOwn() override {
    // Alignment gives the horizontal place and Layout the vertical one; both go into a single Qt
    // value.
    SyncCaption(ToQAlignment(Neutral_().Alignment, Neutral_().Layout), Neutral_().WordWrap);
  }
  QRect Bounds() const override {
    return AutoSizedBounds(Neutral_().AutoSize, Neutral_().WordWrap);
  }
};

class StaticTextPeer : public CaptionPeer<forms::StaticText> {
 public:
  using CaptionPeer::CaptionPeer;

 protected:
  void SyncOwn() override {
    const forms::StaticText& text = Neutral_();
    SyncCaption(ToQAlignment(text.Alignment), false);
    // Qt keeps shape and shadow combined in one number, which lets the comparison below notice a
    // change of either.
    int frame = QFrame::NoFrame;
    switch (text.BorderStyle) {
      case forms::sbsNone: frame = QFrame::NoFrame; break;
      case forms::sbsSingle: frame = QFrame::Box | QFrame::Plain; break;
      case forms::sbsSunken: frame = QFrame::Panel | QFrame::Sunken; break;
    }
    // The frame's width is part of the QLabel's size hint, so with AutoSize a border makes the
    // control larger.
    if (Label()->frameStyle() != frame) Label()->setFrameStyle(frame);
  }
  // Never wraps, matching the false given to SyncCaption, so AutoSize follows the text in both
  // directions.
  QRect Bounds() const override { return AutoSizedBounds(Neutral_().AutoSize, false); }
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeLabelPeer(QtBackEnd& backEnd, forms::Label& label) {
  return std::make_unique<LabelPeer>(backEnd, label);
}

std::unique_ptr<ComponentPeer> MakeStaticTextPeer(QtBackEnd& backEnd, forms::StaticText& text) {
  return std::make_unique<StaticTextPeer>(backEnd, text);
}

}  // namespace korv::qt
