// RadioGroup: a QGroupBox with one QRadioButton per item, arranged in columns
// as the classic library arranges them. A click on a button, or an arrow key,
// is RadioGroup::UserSelect; the checked button is always the neutral item.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "platform/forms/radio_group.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// A radio button the whole of whose area takes the click, as the system's do.
class RadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class RadioGroupPeer : public ControlPeer {
 public:
  RadioGroupPeer(QtBackEnd& backEnd, forms::RadioGroup& group)
      : ControlPeer(backEnd, group, new QGroupBox(ParentContainer(backEnd, group))) {
    widget_->setFocusPolicy(Qt::NoFocus);
  }

  QWidget* FocusWidget() const override {
    if (buttons_.empty()) return widget_;
    const int index = Neutral().ItemIndex();
    return buttons_[index >= 0 && index < static_cast<int>(buttons_.size()) ? index : 0];
  }

 protected:
  bool ClickOnRelease() const override { return true; }
  // A click on a button is the button's (UserSelect), not the box's.
  bool ClicksFrom(const QObject* watched) const override { return watched == widget_; }

  void SyncOwn() override {
    const forms::RadioGroup& group = Neutral();
    auto* box = static_cast<QGroupBox*>(widget_.data());
    const QString caption = ToQString(group.Caption());
    if (box->title() != caption) box->setTitle(caption);
    if (items_ != group.Items.Items()) RebuildButtons();
    ArrangeButtons();
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      const QSignalBlocker block(buttons_[i]);
      if (buttons_[i]->isChecked() != (i == group.ItemIndex()))
        buttons_[i]->setChecked(i == group.ItemIndex());
    }
    // The focused group shows the focus on its checked button.
    QWidget* focus = FocusWidget();
    if (group.Focused() && focus != widget_ && !focus->hasFocus() &&
        widget_->isAncestorOf(QApplication::focusWidget())) {
      focus->setFocus(Qt::OtherFocusReason);
    }
  }

  bool HandleKey(QKeyEvent& event) override {
    int step = 0;
    switch (event.key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: step = -1; break;
      case Qt::Key_Down:
      case Qt::Key_Right: step = 1; break;
      default: return ControlPeer::HandleKey(event);
    }
    const int count = Neutral().Items.Count();
    const int target = Neutral().ItemIndex() + step;
    if (target >= 0 && target < count) Act([&] { Neutral().UserSelect(target); });
    return true;
  }

 private:
  forms::RadioGroup& Neutral() const { return *static_cast<forms::RadioGroup*>(component_); }

  void RebuildButtons() {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    items_ = Neutral().Items.Items();
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
      auto* button = new RadioButton(ToQString(items_[i]), widget_);
      button->setAutoExclusive(false);  // the neutral group decides what is checked
      button->setFocusPolicy(Qt::StrongFocus);
      button->setShortcut(QKeySequence());
      Watch(button);
      connect(button, &QRadioButton::clicked, this, [this, i] {
        if (component_) Act([&] { Neutral().UserSelect(i); });
      });
      button->show();
      buttons_.push_back(button);
    }
  }

  // The classic arrangement: the items fill the columns top to bottom, the
  // rows share the height below the caption.
  void ArrangeButtons() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    const forms::RadioGroup& group = Neutral();
    const int columns = std::max(group.Columns, 1);
    const int perColumn = (count + columns - 1) / columns;
    const int textHeight = widget_->fontMetrics().height();
    const int buttonWidth = (group.Width - 10) / columns;
    const int room = group.Height - textHeight - 5;
    const int buttonHeight = std::max(room / perColumn, 1);
    const int topMargin = textHeight + 1 + (room % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
      const QRect r(8 + (i / perColumn) * buttonWidth, topMargin + (i % perColumn) * buttonHeight,
                    std::max(buttonWidth - 8, 1), buttonHeight);
      if (buttons_[i]->geometry() != r) buttons_[i]->setGeometry(r);
    }
  }

  std::vector<std::string> items_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeRadioGroupPeer(QtBackEnd& backEnd, forms::RadioGroup& group) {
  return std::make_unique<RadioGroupPeer>(backEnd, group);
}

}  // namespace korv::qt
