/*
 * Keeps each Qt widget in step with its neutral control and feeds a person's input back to that
 * control. In one direction Sync copies look, the kind's own state, geometry, visibility and hint
 * from the control to the widget, mostly writing only what differs. In the other, an event filter
 * on the watched widgets turns keys, clicks and composed text into the control's entry points
 * through Act, which syncs again afterwards. A peer registers with the back end for its whole
 * life, and that registry is how a control finds its parent's or children's peers. Once Detach has
 * cleared the component, events pass through untouched.
 */
#include "platform/qt/peer.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt {
namespace {

// Whether the control or a parent asks for hints.
bool HintsShown(const forms::Control& control) {
  for (const forms::Control* c = &control; c; c = c->Parent()) {
    if (c->ShowHint) return true;
  }
  return false;
}

// The key of a plain letter or digit with Alt: its lowercase character.
char AcceleratorKey(const QKeyEvent& event) {
  const int key = event.key();
  // Qt gives a letter one key code whatever the shift state, so Alt+C and Alt+Shift+C both yield
  // 'a' + 2 = 'c'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('a' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
  return 0;
}

// The first line of the clipboard's text: what a paste types into one line.
std::string ClipboardLine() {
  QString text = QGuiApplication::clipboard()->text();
  // Cuts at the first CR or LF: "ab\r\ncd" gives "ab", and text that starts with a line break
  // gives an empty string.
  const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (end >= 0) text.truncate(end);
  return ToStdString(text);
}

}  // namespace

// --- ComponentPeer

ComponentPeer::ComponentPeer(QtBackEnd& backEnd, forms::Component& component)
    : back_(backEnd), component_(&component), key_(&component) {
  back_.Register(*this);
}

ComponentPeer::~ComponentPeer() { back_.Unregister(*this); }

void ComponentPeer::Detach() { component_ = nullptr; }

// --- ControlPeer

ControlPeer::ControlPeer(QtBackEnd& backEnd, forms::Control& control, QWidget* widget)
    : ComponentPeer(backEnd, control), widget_(widget) {
  widget->setObjectName(ToQString(control.Name));
  widget->setContextMenuPolicy(Qt::NoContextMenu);  // no edits that bypass the program
  Watch(widget);
}

ControlPeer::~ControlPeer() {
  // The component may be gone: only the widget is touched here.
  if (widget_) {
    widget_->removeEventFilter(this);
    widget_->hide();
    widget_->deleteLater();
  }
}

void ControlPeer::Detach() {
  ComponentPeer::Detach();
  if (widget_) {
    widget_->removeEventFilter(this);
    widget_->hide();
    // Deletion waits for the event loop, because this can run while the widget is still handling
    // the event that led here.
    widget_->deleteLater();
    widget_ = nullptr;
  }
}

void ControlPeer::Sync() {
  if (!widget_ || !component_) return;
  // SyncOwn comes before SyncGeometry because a kind may set contents margins there, as the panel
  // does for its bevels, and the layout of aligned children reads them.
  SyncLook();
  SyncOwn();
  SyncGeometry();
  SyncState();
  SyncHint();
}

QRect ControlPeer::Bounds() const {
  const forms::Control& c = *Control();
  // Negative sizes become 0, so the rectangle is never inverted.
  return QRect(c.Left, c.Top, std::max(c.Width, 0), std::max(c.Height, 0));
}

void ControlPeer::SyncGeometry() {
  const forms::Control& c = *Control();
  if (c.Align != forms::alNone && c.Parent()) {
    // An aligned control does not place itself: its size shifts its siblings, so the parent lays
    // out the whole set again.
    if (auto* parent = dynamic_cast<ControlPeer*>(back_.PeerOf(*c.Parent()))) {
      parent->LayOutAlignedChildren();
    }
  } else {
    const QRect bounds = Bounds();
    if (widget_->geometry() != bounds) widget_->setGeometry(bounds);
  }
  LayOutAlignedChildren();
}

void ControlPeer::LayOutAlignedChildren() {
  if (!component_) return;
  QWidget* container = Container();
  if (!container) return;
  // The room not yet taken. Contents margins are left out from the start.
  QRect free = container->contentsRect();
  // The classic order: top bars, bottom bars, left and right panes, then the client.
  const forms::Align order[] = {forms::alTop, forms::alBottom, forms::alLeft, forms::alRight,
                                forms::alClient};
  for (forms::Align align : order) {
    for (forms::Control* child : Control()->Controls()) {
      // Hidden children take no room. Children with the same alignment are placed in the order of
      // Controls().
      if (child->Align != align || !child->Visible()) continue;
      auto* peer = dynamic_cast<ControlPeer*>(back_.PeerOf(*child));
      if (!peer || !peer->Widget()) continue;
      QRect r;
      switch (align) {
        case forms::alTop:
          r = QRect(free.left(), free.top(), free.width(), child->Height);
          free.setTop(free.top() + child->Height);
          break;
        case forms::alBottom:
          // QRect's bottom() is the last row inside, hence the + 1. With rows 0 to 99 free and a
          // Height of 20, the child starts at 80 and rows 0 to 79 stay free.
          r = QRect(free.left(), free.bottom() + 1 - child->Height, free.width(), child->Height);
          free.setBottom(free.bottom() - child->Height);
          break;
        case forms::alLeft:
          r = QRect(free.left(), free.top(), child->Width, free.height());
          free.setLeft(free.left() + child->Width);
          break;
        case forms::alRight:
          r = QRect(free.right() + 1 - child->Width, free.top(), child->Width, free.height());
          free.setRight(free.right() - child->Width);
          break;
        case forms::alClient:
        // The client takes what is left and does not shrink it, so a second client child would get
        // the same rectangle.
        case forms::alNone: r = free; break;
      }
      if (peer->Widget()->geometry() != r) peer->Widget()->setGeometry(r);
    }
  }
}

void ControlPeer::SyncState() {
  const forms::Control& c = *Control();
  // isHidden() and WA_ForceDisabled tell the widget's own setting. isVisible() and isEnabled()
  // would also reflect its parents, and a child of a hidden parent would look out of step.
  if (widget_->isHidden() == c.Visible()) widget_->setVisible(c.Visible());
  const bool disabled = widget_->testAttribute(Qt::WA_ForceDisabled);
  if (disabled == c.Enabled()) widget_->setEnabled(c.Enabled());
  SyncCursor(widget_);
}

void ControlPeer::SyncCursor(QWidget* widget) {
  const forms::Cursor wanted = Control()->Cursor;
  if (wanted == forms::crDefault) {
    // Without a cursor of its own the widget shows its parent's.
    if (widget->testAttribute(Qt::WA_SetCursor)) widget->unsetCursor();
    return;
  }
  const Qt::CursorShape shape = ToQCursor(wanted);
  if (!widget->testAttribute(Qt::WA_SetCursor) || widget->cursor().shape() != shape) {
    widget->setCursor(shape);
  }
}

void ControlPeer::SyncLook() {
  const forms::Control& c = *Control();
  const forms::FontSpec font = c.EffectiveFont();
  const forms::Color color = c.EffectiveColor();
  if (font_ == font && color_ == color) return;
  // A change of colour alone skips setFont; the font's colour goes through the palette below.
  if (!font_ || font_->Name != font.Name || font_->Height != font.Height ||
      font_->Bold != font.Bold || font_->Italic != font.Italic ||
      font_->Underline != font.Underline) {
    widget_->setFont(ToQFont(font));
  }
  QPalette palette = widget_->palette();
  palette.setColor(BackgroundRole(), ToQColor(color));
  // The disabled group keeps the greyed text of the style.
  palette.setColor(QPalette::Active, TextRole(), ToQColor(font.Color));
  palette.setColor(QPalette::Inactive, TextRole(), ToQColor(font.Color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(FillsBackground());
  font_ = font;
  color_ = color;
}

void ControlPeer::SyncHint() {
  const forms::Control& c = *Control();
  const QString tip = HintsShown(c) ? ShortHint(c.Hint) : QString();
  if (widget_->toolTip() != tip) widget_->setToolTip(tip);
}

void ControlPeer::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool ControlPeer::eventFilter(QObject* watched, QEvent* event) {
  if (!component_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      // While the start-up paints its splash no input is taken.
      if (back_.PaintingOnly()) return true;
      return HandleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: {
      if (!ClickOnRelease()) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) pressed_ = true;
      // Labels and panels take the press, so it does not reach their parent too.
      return watched == widget_ && !widget_->focusPolicy();
    }
    case QEvent::MouseButtonRelease: {
      if (!ClickOnRelease() || !pressed_ || !ClicksFrom(watched)) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      pressed_ = false;
      auto* w = static_cast<QWidget*>(watched);
      // Letting go outside the widget cancels the click, and pressed_ is already cleared by then.
      if (!w->rect().contains(mouse->position().toPoint())) return false;
      Act([this] { Clicked(); });
      return watched == widget_ && !widget_->focusPolicy();
    }
    case QEvent::InputMethod: {
      // Text composed by an input method is typed like keys.
      const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
      if (!text.isEmpty() && !back_.PaintingOnly()) {
        forms::Control* control = Control();
        Act([&] { control->UserTypeText(ToStdString(text)); });
      }
      return true;
    }
    case QEvent::Resize:
      // Covers size changes that come from Qt as well as from Sync, so docked children follow
      // their container.
      if (watched == Container()) LayOutAlignedChildren();
      return false;
    default: return false;
  }
}

void ControlPeer::Clicked() { Control()->UserClick(); }

// Returning true keeps the key from the widget; false lets the widget handle it.
bool ControlPeer::HandleKey(QKeyEvent& event) {
  forms::Control* control = Control();
  forms::Form* form = control->ParentForm();
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::AltModifier) {
    const char letter = AcceleratorKey(event);
    if (!letter || !form) return false;
    Act([&] { form->UserPressAccelerator(letter); });
    return true;
  }
  if (event.key() == Qt::Key_Backtab) {
    if (form && control->AcceptsUserInput()) {
      Act([&] { control->App()->Dispatch([&] { form->SelectNext(control, false); }); });
    }
    // Swallowed even when no move was made, so Qt does not shift the focus by itself.
    return true;
  }
  if (mods & Qt::ControlModifier) {
    if (event.matches(QKeySequence::Paste)) {
      const std::string line = ClipboardLine();
      if (!line.empty()) Act([&] { control->UserTypeText(line); });
      return true;
    }
    // Copying changes nothing and is left to the widget; other chords type nothing.
    return !event.matches(QKeySequence::Copy);
  }
  return SendKeyText(event);
}

bool ControlPeer::SendKeyText(QKeyEvent& event) {
  std::string text;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: text = "\r"; break;
    case Qt::Key_Escape: text = "\x1b"; break;
    case Qt::Key_Tab: text = "\t"; break;
    case Qt::Key_Backspace: text = "\b"; break;
    default: {
      const QString typed = event.text();
      // Navigation and function keys carry no text, and control characters (below 0x20, or 0x7F)
      // are not typed.
      if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7F) {
        return false;
      }
      text = ToStdString(typed);
    }
  }
  forms::Control* control = Control();
  // The size counts bytes: a single one goes as a key press, anything longer as typed text.
  if (text.size() == 1) {
    Act([&] { control->UserPressKey(text[0]); });
  } else {
    Act([&] { control->UserTypeText(text); });
  }
  return true;
}

QWidget* ParentContainer(QtBackEnd& backEnd, const forms::Control& control) {
  // Without a parent container the widget is created with no Qt parent, which makes it a top-level
  // window.
  if (!control.Parent()) return nullptr;
  auto* parent = dynamic_cast<ControlPeer*>(backEnd.PeerOf(*control.Parent()));
  return parent ? parent->Container() : nullptr;
}

}  // namespace korv::qt
