// Memo: a QPlainTextEdit showing the neutral lines. Typing goes to the neutral
// memo (which adds to the end of its text); a person can scroll and select to
// read and copy.
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/forms/memo.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

class MemoPeer : public ControlPeer {
 public:
  MemoPeer(QtBackEnd& backEnd, forms::Memo& memo)
      : ControlPeer(backEnd, memo, new QPlainTextEdit(ParentContainer(backEnd, memo))) {
    Text()->setFocusPolicy(Qt::StrongFocus);
    Text()->setAcceptDrops(false);
    Text()->setUndoRedoEnabled(false);
    Watch(Text()->viewport());
    connect(Text(), &QPlainTextEdit::textChanged, this, [this] {
      if (component_) Sync();  // undo what Qt edited by itself
    });
  }

 protected:
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  bool FillsBackground() const override { return false; }
  bool ClickOnRelease() const override { return true; }

  void SyncOwn() override {
    const forms::Memo& memo = *static_cast<forms::Memo*>(component_);
    const QString text = ToQString(memo.Text());
    if (text != shown_) {
      const QSignalBlocker block(Text());
      const bool appended = !shown_.isEmpty() && text.startsWith(shown_);
      Text()->setPlainText(text);
      // Typing adds at the end; a text set by code is read from the top.
      Text()->moveCursor(appended ? QTextCursor::End : QTextCursor::Start);
      shown_ = text;
    }
    if (Text()->isReadOnly() != memo.ReadOnly) Text()->setReadOnly(memo.ReadOnly);
    const auto wrap = memo.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
    if (Text()->lineWrapMode() != wrap) Text()->setLineWrapMode(wrap);
    const bool horizontal =
        memo.ScrollBars == forms::ssHorizontal || memo.ScrollBars == forms::ssBoth;
    const bool vertical = memo.ScrollBars == forms::ssVertical || memo.ScrollBars == forms::ssBoth;
    Text()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    Text()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }

  bool HandleKey(QKeyEvent& event) override {
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert) return true;
    return ControlPeer::HandleKey(event);
  }

 private:
  QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(widget_.data()); }

  QString shown_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeMemoPeer(QtBackEnd& backEnd, forms::Memo& memo) {
  return std::make_unique<MemoPeer>(backEnd, memo);
}

}  // namespace korv::qt
