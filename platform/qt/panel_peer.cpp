// Panel: an area with an outer and an inner bevel and its caption in the
// middle. The bevels and the border take room from the area the aligned
// controls in the panel share.
#include <QPainter>
#include <QWidget>

#include "platform/forms/panel.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// What the panel draws, copied from the neutral panel at each sync.
struct PanelLook {
  forms::BevelCut outer = forms::bvRaised;
  forms::BevelCut inner = forms::bvNone;
  int bevelWidth = 1;
  int borderWidth = 0;
  forms::Alignment alignment = forms::taCenter;
  QString caption;
  bool operator==(const PanelLook&) const = default;
};

int BevelRoom(const PanelLook& look) {
  const int outer = look.outer == forms::bvNone ? 0 : look.bevelWidth;
  const int inner = look.inner == forms::bvNone ? 0 : look.bevelWidth;
  return outer + look.borderWidth + inner;
}

class PanelWidget : public QWidget {
 public:
  using QWidget::QWidget;
  PanelLook look;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect r = rect();
    DrawBevel(painter, r, look.outer);
    r.adjust(look.borderWidth, look.borderWidth, -look.borderWidth, -look.borderWidth);
    DrawBevel(painter, r, look.inner);
    if (look.caption.isEmpty()) return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, static_cast<int>(ToQAlignment(look.alignment) | Qt::AlignVCenter),
                     look.caption);
  }

 private:
  // Draws `cut` inside `r` and shrinks `r` by its width.
  void DrawBevel(QPainter& painter, QRect& r, forms::BevelCut cut) {
    if (cut == forms::bvNone) return;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (int i = 0; i < look.bevelWidth; ++i) {
      const bool raised = cut == forms::bvRaised;
      if (cut != forms::bvSpace) {
        painter.setPen(raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
      }
      r.adjust(1, 1, -1, -1);
    }
  }
};

class PanelPeer : public ControlPeer {
 public:
  PanelPeer(QtBackEnd& backEnd, forms::Panel& panel)
      : ControlPeer(backEnd, panel, new PanelWidget(ParentContainer(backEnd, panel))) {}

 protected:
  bool ClickOnRelease() const override { return true; }
  void SyncOwn() override {
    const forms::Panel& panel = *static_cast<forms::Panel*>(component_);
    const PanelLook look{panel.BevelOuter,  panel.BevelInner, panel.BevelWidth,
                         panel.BorderWidth, panel.Alignment,  ToQString(panel.Caption())};
    auto* w = static_cast<PanelWidget*>(widget_.data());
    if (w->look == look) return;
    w->look = look;
    const int room = BevelRoom(look);
    w->setContentsMargins(room, room, room, room);
    w->update();
  }
};

}  // namespace

std::unique_ptr<ComponentPeer> MakePanelPeer(QtBackEnd& backEnd, forms::Panel& panel) {
  return std::make_unique<PanelPeer>(backEnd, panel);
}

}  // namespace korv::qt
