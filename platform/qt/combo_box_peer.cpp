// ComboBox: a QComboBox with the neutral items. A person's choice from the
// list (mouse, arrow keys, wheel) is ComboBox::UserSelect; typed characters go
// to the neutral box (a drop-down list picks the next item of that letter).
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "platform/forms/combo_box.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

// Keeps a QComboBox and a forms::ComboBox in step. Input caught by the signal, the event filter
// and HandleKey is passed to the neutral box, and SyncOwn copies that box's state back, writing
// only what differs.
class ComboBoxPeer : public ControlPeer {
 public:
  ComboBoxPeer(QtBackEnd& backEnd, forms::ComboBox& combo)
      : ControlPeer(backEnd, combo, new QComboBox(ParentContainer(backEnd, combo))) {
    Box()->setFocusPolicy(Qt::StrongFocus);
    Box()->setInsertPolicy(QComboBox::NoInsert);
    // QComboBox emits activated for a person's choice only, even of the item already current, so
    // setCurrentIndex in SyncOwn can't come back here as a selection.
    connect(Box(), &QComboBox::activated, this, [this](int index) {
      if (component_) Act([&] { Neutral().UserSelect(index); });
    });
  }

 protected:
  QPalette::ColorRole BackgroundRole() const override {
    return Neutral().Style == forms::csDropDown ? QPalette::Base : QPalette::Button;
  }
  QPalette::ColorRole TextRole() const override {
    return Neutral().Style == forms::csDropDown ? QPalette::Text : QPalette::ButtonText;
  }
  bool FillsBackground() const override { return false; }

  void SyncOwn() override {
    const forms::ComboBox& combo = Neutral();
    // Refilling the list moves the current index, so the box's signals stay blocked until the
    // function returns.
    const QSignalBlocker block(Box());
    const bool editable = combo.Style == forms::csDropDown;
    if (Box()->isEditable() != editable) {
      Box()->setEditable(editable);
      if (editable) {
        // setEditable(true) creates a new line edit and setEditable(false) deletes it, so the
        // filter and these settings are applied again at each switch.
        Watch(Box()->lineEdit());
        Box()->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
        Box()->lineEdit()->setDragEnabled(false);
        Box()->lineEdit()->setAcceptDrops(false);
      }
    }
    // items_ is the list as last copied; an unchanged list is not rebuilt.
    if (items_ != combo.Items.Items()) {
      items_ = combo.Items.Items();
      Box()->clear();
      for (const std::string& item : items_) Box()->addItem(ToQString(item));
    }
    // Must follow the refill: adding to an empty QComboBox makes item 0 current, even where
    // ItemIndex() is -1.
    if (Box()->currentIndex() != combo.ItemIndex()) Box()->setCurrentIndex(combo.ItemIndex());
    // Comes after the index, since setCurrentIndex overwrites the line edit's text. Equal text is
    // skipped because setText would move the cursor to the end.
    if (editable) {
      const QString text = ToQString(combo.Text());
      if (Box()->lineEdit()->text() != text) Box()->lineEdit()->setText(text);
    }
    if (Box()->maxVisibleItems() != combo.DropDownCount)
      Box()->setMaxVisibleItems(combo.DropDownCount);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Pressing on the box opens its list and focuses it; nothing runs.
    if (event->type() == QEvent::MouseButtonPress && component_ && watched == widget_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      Act([this] { Neutral().UserClick(); });
      // Returning false lets Qt handle the press as well, which opens the list.
      return false;
    }
    return ControlPeer::eventFilter(watched, event);
  }

  bool HandleKey(QKeyEvent& event) override {
    // Delete and Insert stop here and never reach ControlPeer::HandleKey.
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert) return true;
    return ControlPeer::HandleKey(event);
  }

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget_.data()); }
  forms::ComboBox& Neutral() const { return *static_cast<forms::ComboBox*>(component_); }

  std::vector<std::string> items_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeComboBoxPeer(QtBackEnd& backEnd, forms::ComboBox& combo) {
  return std::make_unique<ComboBoxPeer>(backEnd, combo);
}

}  // namespace korv::qt
