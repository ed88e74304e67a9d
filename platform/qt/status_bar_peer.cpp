// StatusBar: a QStatusBar with one sunken label per panel, each as wide as
// its panel; with SimplePanel one text over the whole bar.
#include <QLabel>
#include <QStatusBar>
#include <vector>

#include "platform/forms/status_bar.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// Matches labels_ to the panels by index and writes only the properties that differ, so a sync
// without changes sets no text or width again. The labels are children of the QStatusBar, hence
// the plain pointers.
class StatusBarPeer : public ControlPeer {
 public:
  StatusBarPeer(QtBackEnd& backEnd, forms::StatusBar& bar)
      : ControlPeer(backEnd, bar, new QStatusBar(ParentContainer(backEnd, bar))) {
    widget_->setFocusPolicy(Qt::NoFocus);
    Bar()->setSizeGripEnabled(true);
  }

 protected:
  bool ClickOnRelease() const override { return true; }

  void SyncOwn() override {
    const forms::StatusBar& bar = *static_cast<forms::StatusBar*>(component_);
    const std::vector<forms::StatusPanel>& panels = bar.Panels();
    // Labels are added or dropped at the end only: 2 labels and 4 panels add two, 4 labels and 2
    // panels drop the last two. Which panel went does not matter, since the loop below refills
    // each label from its index.
    while (labels_.size() < panels.size()) {
      auto* label = new QLabel(Bar());
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setTextFormat(Qt::PlainText);
      Bar()->addWidget(label);
      labels_.push_back(label);
    }
    while (labels_.size() > panels.size()) {
      QLabel* label = labels_.back();
      labels_.pop_back();
      // removeWidget hides the label and takes it out of the bar but does not delete it.
      Bar()->removeWidget(label);
      delete label;
    }
    for (size_t i = 0; i < panels.size(); ++i) {
      QLabel* label = labels_[i];
      const QString text = ToQString(panels[i].Text);
      if (label->text() != text) label->setText(text);
      // setFixedWidth sets both limits, so both are compared.
      if (label->minimumWidth() != panels[i].Width || label->maximumWidth() != panels[i].Width) {
        label->setFixedWidth(panels[i].Width);
      }
      const Qt::Alignment alignment = ToQAlignment(panels[i].Alignment) | Qt::AlignVCenter;
      if (label->alignment() != alignment) label->setAlignment(alignment);
      label->setVisible(!bar.SimplePanel);
    }
    const QString simple = ToQString(bar.SimpleText());
    // Shown without a timeout, the message stays until replaced or cleared. It must be cleared on
    // leaving simple mode, because a QStatusBar message covers the labels added with addWidget.
    if (bar.SimplePanel && Bar()->currentMessage() != simple) Bar()->showMessage(simple);
    if (!bar.SimplePanel && !Bar()->currentMessage().isEmpty()) Bar()->clearMessage();
  }

 private:
  QStatusBar* Bar() const { return static_cast<QStatusBar*>(widget_.data()); }

  std::vector<QLabel*> labels_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeStatusBarPeer(QtBackEnd& backEnd, forms::StatusBar& bar) {
  return std::make_unique<StatusBarPeer>(backEnd, bar);
}

}  // namespace korv::qt
