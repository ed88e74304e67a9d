#include "platform/qt/form_peer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "platform/forms/application.h"
#include "platform/forms/main_menu.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer_factory.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt {
namespace {

// The styles whose size the person cannot change: SyncDesign pins the window's size for them and
// SyncWindowFlags withholds the maximise button. bsSizeToolWin is a tool window too, but stays
// resizable.
bool FixedBorder(forms::BorderStyle style) {
  return style == forms::bsSingle || style == forms::bsDialog || style == forms::bsToolWindow ||
         style == forms::bsNone;
}

// A free function because its result is an argument of the base class constructor, which runs
// before any FormPeer member exists.
QWidget* MakeWindow() {
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setAttribute(Qt::WA_QuitOnClose, false);  // the program decides when it ends
  window->setFocusPolicy(Qt::StrongFocus);          // keys reach a form without focused control
  return window;
}

}  // namespace

FormPeer::FormPeer(QtBackEnd& backEnd, forms::Form& form)
    : ControlPeer(backEnd, form, MakeWindow()) {
  // Made here, not in the initialiser list: the window tells this peer's
  // event filter about its new child before client_ would exist.
  client_ = new QWidget(widget_);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(false);  // the window's background shows through
  // The paint and resize branches for client_ in eventFilter depend on this filter.
  client_->installEventFilter(this);
}

// Returns null when there is no form, no menu or no peer for the menu; the layout code then
// reserves no height for a bar.
QWidget* FormPeer::MenuBar() const {
  const forms::Form* form = Form();
  if (!form || !form->Menu()) return nullptr;
  ComponentPeer* menu = back_.PeerOf(*form->Menu());
  return menu ? menu->Widget() : nullptr;
}

void FormPeer::Sync() {
  if (!widget_ || !component_) return;
  const forms::Form& form = *Form();
  SyncLook();
  if (widget_->windowTitle() != ToQString(form.Caption()))
    widget_->setWindowTitle(ToQString(form.Caption()));
  SyncCursor(client_);
  SyncWindowFlags();
  SyncDesign();
  LayOutMenuAndClient();
  const bool disabled = widget_->testAttribute(Qt::WA_ForceDisabled);
  if (disabled == form.Enabled()) widget_->setEnabled(form.Enabled());
  SyncVisibility();
  SyncWindowState();
}

void FormPeer::Apply(forms::Change what) {
  switch (what) {
    case forms::Change::Visible:
      // A form about to show is synced whole: its plain data are read now.
      if (Form()->Visible()) back_.SyncForm(*Form());
      Sync();
      if (Form()->Visible()) ApplyFocus();
      return;
    case forms::Change::BringToFront:
      if (widget_ && widget_->isVisible()) {
        back_.Raise(widget_);
        widget_->activateWindow();
        if (Form()->FormStyle != forms::fsStayOnTop) back_.RaiseStayOnTopWindows();
      }
      return;
    case forms::Change::Focus: ApplyFocus(); return;
    case forms::Change::ModalResult: return;  // the back end's modal loop looks at it
    default: Sync();
  }
}

QSize FormPeer::DesignedSize() const {
  const forms::Form& form = *Form();
  const QWidget* bar = MenuBar();
  const int menuHeight = bar ? bar->sizeHint().height() : 0;
  const int width = form.ClientWidth > 0 ? form.ClientWidth : form.Width - kFrameWidth;
  const int height =
      form.ClientHeight > 0 ? form.ClientHeight + menuHeight : form.Height - kFrameHeight;
  return QSize(std::max(width, 1), std::max(height, 1));
}

void FormPeer::SyncWindowFlags() {
  const forms::Form& form = *Form();
  Qt::WindowFlags flags = Qt::Window;
  switch (form.BorderStyle) {
    case forms::bsDialog: flags = Qt::Dialog; break;
    case forms::bsToolWindow:
    case forms::bsSizeToolWin: flags = Qt::Tool; break;
    default: break;
  }
  if (form.BorderStyle == forms::bsNone) flags |= Qt::FramelessWindowHint;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.BorderIcons & forms::biSystemMenu)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.BorderIcons & forms::biMinimize) flags |= Qt::WindowMinimizeButtonHint;
  if ((form.BorderIcons & forms::biMaximize) && !FixedBorder(form.BorderStyle)) {
    flags |= Qt::WindowMaximizeButtonHint;
  }
  // A modal window goes above every window of the program, stay-on-top ones
  // included, as the message boxes do.
  if (form.FormStyle == forms::fsStayOnTop || form.Modal()) flags |= Qt::WindowStaysOnTopHint;
  if (widget_->windowFlags() == flags) return;
  const bool shown = widget_->isVisible();
  widget_->setWindowFlags(flags);  // this hides a shown window
  if (shown) ShowWindow();
}

void FormPeer::SyncDesign() {
  const forms::Form& form = *Form();
  const Design design{form.Left,        form.Top,          form.Width,      form.Height,
                      form.ClientWidth, form.ClientHeight, form.BorderStyle};
  if (design_ == design) return;
  design_ = design;
  const QSize size = DesignedSize();
  if (FixedBorder(form.BorderStyle)) {
    widget_->setFixedSize(size);
  } else {
    widget_->setMinimumSize(0, 0);
    widget_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget_->resize(size);
  }
  if (form.Position == forms::poDesigned) widget_->move(form.Left, form.Top);
}

void FormPeer::LayOutMenuAndClient() {
  QWidget* bar = MenuBar();
  int top = 0;
  if (bar) {
    const int height = bar->sizeHint().height();
    bar->setGeometry(0, 0, widget_->width(), height);
    if (bar->isHidden()) bar->show();
    top = height;
  }
  // The height is held at zero when the window is lower than its bar. A changed client size raises
  // a resize event, through which eventFilter lays out the aligned children again.
  const QRect client(0, top, widget_->width(), std::max(widget_->height() - top, 0));
  if (client_->geometry() != client) client_->setGeometry(client);
}

void FormPeer::SyncVisibility() {
  // In mirror mode the window stays hidden even when the form counts as visible.
  const bool wanted = Form()->Visible() && !back_.Mirror();
  if (wanted == widget_->isVisible()) return;
  if (wanted) {
    ShowWindow();
  } else {
    HideWindow();
  }
}

void FormPeer::HideWindow() {
  const bool hadKeyboard = QApplication::activeWindow() == widget_;
  widget_->hide();
  if (!hadKeyboard) return;
  // Without a window manager nobody hands the keyboard on, and keys would
  // reach no window until a click: the topmost window left takes it, as a
  // window manager gives it, else the main form. (The window that was active
  // when this one showed may have gone behind another since: a window the
  // program brought to the front keeps its place.)
  QWidget* next = back_.TopWindowBut(widget_);
  if (!next || !next->isVisible()) {
    const forms::Application* app = Form()->App();
    const forms::Form* main = app ? app->MainForm() : nullptr;
    next = main && main != Form() ? back_.WidgetOf(*main) : nullptr;
  }
  if (next && next->isVisible()) next->activateWindow();
}

void FormPeer::SyncWindowState() {
  const forms::WindowState state = Form()->WindowState;
  // state_ holds the state the program last set, not the window's present one, so a window the
  // person minimised or maximised stays so until the program sets another value. Hidden windows
  // wait for ShowWindow.
  if (state_ == state || !widget_->isVisible()) return;
  state_ = state;
  switch (state) {
    case forms::wsNormal: widget_->showNormal(); break;
    case forms::wsMinimized: widget_->showMinimized(); break;
    case forms::wsMaximized: widget_->showMaximized(); break;
  }
}

void FormPeer::ShowWindow() {
  const forms::Form& form = *Form();
  widget_->setWindowModality(form.Modal() ? Qt::ApplicationModal : Qt::NonModal);
  PlaceOnScreen();
  state_ = form.WindowState;
  switch (form.WindowState) {
    case forms::wsNormal: widget_->show(); break;
    case forms::wsMinimized: widget_->showMinimized(); break;
    case forms::wsMaximized:
      // Without a window manager nobody maximises the window: take the screen.
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        widget_->setGeometry(screen->availableGeometry());
      }
      widget_->showMaximized();
      break;
  }
  LayOutMenuAndClient();
  LayOutAlignedChildren();
  // A window the program shows comes to the front and takes the keyboard.
  if (form.WindowState != forms::wsMinimized) {
    back_.Raise(widget_);
    widget_->activateWindow();
  }
  if (form.FormStyle != forms::fsStayOnTop) back_.RaiseStayOnTopWindows();
}

void FormPeer::PlaceOnScreen() {
  const forms::Form& form = *Form();
  QRect area;
  switch (form.Position) {
    case forms::poScreenCenter:
    case forms::poDesktopCenter:
      if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
      break;
    case forms::poMainFormCenter:
    case forms::poOwnerFormCenter: {
      const forms::Application* app = form.App();
      const forms::Form* main = app ? app->MainForm() : nullptr;
      QWidget* mainWindow = main && main != &form ? back_.WidgetOf(*main) : nullptr;
      if (mainWindow && mainWindow->isVisible()) {
        area = mainWindow->frameGeometry();
      } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
      }
      break;
    }
    default: return;
  }
  if (area.isEmpty()) return;
  const QSize size = widget_->size();
  widget_->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

void FormPeer::ApplyFocus() {
  if (!widget_ || !component_ || !widget_->isVisible()) return;
  forms::Control* active = Form()->ActiveControl();
  auto* peer = active ? dynamic_cast<ControlPeer*>(back_.PeerOf(*active)) : nullptr;
  QWidget* target = peer ? peer->FocusWidget() : nullptr;
  // Without a focusable control the window takes the focus itself, and its keys then reach the
  // form through HandleKey.
  if (!target) target = widget_;
  if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

bool FormPeer::eventFilter(QObject* watched, QEvent* event) {
  if (!component_) return false;
  if (watched == widget_) {
    switch (event->type()) {
      case QEvent::Close:
        // The program closes its windows by hiding them, so a close request
        // is the person's (the title bar's close box): the form decides.
        event->ignore();
        if (widget_->isVisible() && !back_.PaintingOnly()) Act([this] { Form()->UserClose(); });
        return true;
      case QEvent::Resize: LayOutMenuAndClient(); return false;
      case QEvent::WindowActivate: back_.WindowActivated(widget_); return false;
      default: break;
    }
  }
  if (watched == client_ && event->type() == QEvent::Paint && Form()->OnPaint && !paintPosted_) {
    // The program's paint handler runs after Qt painted, as an event of its own.
    paintPosted_ = true;
    QPointer<FormPeer> self(this);
    back_.Post([self] {
      if (!self || !self->component_) return;
      self->paintPosted_ = false;
      self->Form()->Paint();
    });
    return false;
  }
  if (watched == client_ && event->type() == QEvent::Resize) {
    LayOutAlignedChildren();
    return false;
  }
  return ControlPeer::eventFilter(watched, event);
}

bool FormPeer::HandleKey(QKeyEvent& event) {
  // Keys that reach the window itself go to the form, which hands them to its
  // focused control or to its default and cancel buttons.
  if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier))
    return ControlPeer::HandleKey(event);
  std::string text;
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: text = "\r"; break;
    case Qt::Key_Escape: text = "\x1b"; break;
    default: {
      const QString typed = event.text();
      if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7F)
        return false;
      text = ToStdString(typed);
    }
  }
  forms::Form* form = Form();
  Act([&] { form->UserTypeText(text); });
  return true;
}

std::unique_ptr<ComponentPeer> MakeFormPeer(QtBackEnd& backEnd, forms::Form& form) {
  return std::make_unique<FormPeer>(backEnd, form);
}

}  // namespace korv::qt
