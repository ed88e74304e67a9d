// Edit and MaskEdit: a QLineEdit that shows the neutral text (a mask edit's
// edit text, blanks in its empty positions) and its selection. Typing goes to
// the neutral edit, which edits and masks the text; the caret and the
// selection a person makes with the mouse or the arrow keys go back to it.
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/forms/edit.h"
#include "platform/forms/mask_edit.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

class EditPeer : public ControlPeer {
 public:
  EditPeer(QtBackEnd& backEnd, forms::Edit& edit)
      : ControlPeer(backEnd, edit, new QLineEdit(ParentContainer(backEnd, edit))) {
    Line()->setFocusPolicy(Qt::StrongFocus);
    Line()->setDragEnabled(false);
    Line()->setAcceptDrops(false);
    connect(Line(), &QLineEdit::cursorPositionChanged, this, [this] { TakeSelection(); });
    connect(Line(), &QLineEdit::selectionChanged, this, [this] { TakeSelection(); });
    // Anything Qt edits by itself is undone: the text is the program's.
    connect(Line(), &QLineEdit::textEdited, this, [this] {
      if (component_) Sync();
    });
  }

 protected:
  QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
  QPalette::ColorRole TextRole() const override { return QPalette::Text; }
  bool FillsBackground() const override { return false; }
  bool ClickOnRelease() const override { return true; }

  void SyncOwn() override {
    const forms::Edit& edit = Neutral();
    const QSignalBlocker block(Line());
    const QString text = ToQString(Shown());
    if (Line()->text() != text) Line()->setText(text);
    if (Line()->isReadOnly() != edit.ReadOnly) Line()->setReadOnly(edit.ReadOnly);
    const Qt::Alignment alignment = ToQAlignment(edit.Alignment) | Qt::AlignVCenter;
    if (Line()->alignment() != alignment) Line()->setAlignment(alignment);
    ShowSelection(edit.SelStart(), edit.SelLength());
  }

  void Clicked() override {
    // The click that focuses the edit is the neutral click (which may select
    // the whole text); a click into the focused edit moves its caret.
    const bool wasFocused = Neutral().Focused();
    const auto [start, length] = QtSelection();
    if (Neutral().UserClick() && wasFocused) Neutral().SetSelection(start, length);
  }

  bool HandleKey(QKeyEvent& event) override {
    // Delete and Insert would change the text past the program.
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Insert) return true;
    return ControlPeer::HandleKey(event);
  }

 private:
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget_.data()); }
  forms::Edit& Neutral() const { return *static_cast<forms::Edit*>(component_); }

  std::string Shown() const {
    if (auto* mask = dynamic_cast<const forms::MaskEdit*>(component_); mask && mask->IsMasked()) {
      return mask->EditText();
    }
    return Neutral().Text();
  }

  std::pair<int, int> QtSelection() const {
    if (Line()->hasSelectedText()) {
      return {Line()->selectionStart(), static_cast<int>(Line()->selectedText().size())};
    }
    return {Line()->cursorPosition(), 0};
  }

  void ShowSelection(int start, int length) {
    if (QtSelection() == std::make_pair(start, length)) return;
    if (length > 0) {
      Line()->setSelection(start, length);
    } else {
      Line()->setCursorPosition(start);
    }
  }

  // A caret or selection the person moved in Qt.
  void TakeSelection() {
    if (!component_ || !Neutral().AcceptsUserInput()) return;
    const auto [start, length] = QtSelection();
    if (start == Neutral().SelStart() && length == Neutral().SelLength()) return;
    Neutral().SetSelection(start, length);
  }
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeEditPeer(QtBackEnd& backEnd, forms::Edit& edit) {
  return std::make_unique<EditPeer>(backEnd, edit);
}

}  // namespace korv::qt
