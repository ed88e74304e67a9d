#include "platform/qt/qt_back_end.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "platform/forms/forms.h"
#include "platform/qt/convert.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/form_peer.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {

namespace {

// Without a window manager nobody hands the keyboard back when a box or a
// file dialog closes, and keys would reach no window until a click: the window
// that had the keyboard before the box takes it again.
class KeyboardGoesBack {
 public:
  KeyboardGoesBack() : window_(QApplication::activeWindow()) {}
  ~KeyboardGoesBack() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  KeyboardGoesBack(const KeyboardGoesBack&) = delete;
  KeyboardGoesBack& operator=(const KeyboardGoesBack&) = delete;

 private:
  // A QPointer, because the window may be deleted while the box is open; it then reads null and
  // the destructor does nothing.
  QPointer<QWidget> window_;
};

// How long painting a window now waits for the window system to expose it.
constexpr qint64 kExposeWaitMs = 2000;

bool Exposed(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle && handle->isExposed();
}

}  // namespace

QtBackEnd::QtBackEnd()
    : context_(std::make_unique<QObject>()), clock_(std::make_unique<QElapsedTimer>()) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::logic_error("The Qt back end needs a QApplication");
  }
  clock_->start();
  InstallFontFallbacks();
  // The program ends when its main form closes, not when its last window hides.
  QApplication::setQuitOnLastWindowClosed(false);
}

// The delegated constructor runs in full first, so a mirror needs a QApplication too; mirror_ is
// set before any peer is made.
QtBackEnd::QtBackEnd(MirrorTag) : QtBackEnd() { mirror_ = true; }

QtBackEnd::~QtBackEnd() {
  // Mirrored peers go first, while peers_ and dirtyGrids_, which Unregister edits, still exist.
  mirrored_.clear();
  for (auto& [timer, slot] : timers_) slot.qtimer->stop();
  timers_.clear();
  posted_.clear();
  context_.reset();  // drops the queued calls still pending
  // The widgets of the peers went with deleteLater: free them now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// --- lookups

ComponentPeer* QtBackEnd::PeerOf(const forms::Component& component) const {
  auto it = peers_.find(&component);
  return it == peers_.end() ? nullptr : it->second;
}

QWidget* QtBackEnd::WidgetOf(const forms::Component& component) const {
  ComponentPeer* peer = PeerOf(component);
  return peer ? peer->Widget() : nullptr;
}

QAction* QtBackEnd::ActionOf(const forms::MenuItem& item) const {
  ComponentPeer* peer = PeerOf(item);
  return peer ? peer->Action() : nullptr;
}

// --- peers

void QtBackEnd::Register(ComponentPeer& peer) { peers_[peer.Key()] = &peer; }

void QtBackEnd::Unregister(ComponentPeer& peer) {
  auto it = peers_.find(peer.Key());
  // Erases only this peer's own entry: if a newer peer has registered under the same key, that one
  // must stay findable.
  if (it != peers_.end() && it->second == &peer) peers_.erase(it);
  dirtyGrids_.erase(&peer);
}

ComponentPeer* QtBackEnd::Adopt(forms::Component& component, std::unique_ptr<ComponentPeer> peer) {
  ComponentPeer* raw = peer.get();
  // A mirror must not call SetPeer, since the component may already carry the peer of its real
  // back end.
  if (mirror_) {
    mirrored_.push_back(std::move(peer));
  } else {
    component.SetPeer(std::move(peer));
  }
  return raw;
}

void QtBackEnd::MakePeer(forms::Component& component) {
  if (PeerOf(component)) return;
  if (std::unique_ptr<ComponentPeer> peer = qt::MakePeer(*this, component))
    Adopt(component, std::move(peer));
}

// Parents come before children, because a child's peer needs its parent's to exist. Components
// that already have a peer are skipped, so this can run on each sync and fills only the gaps.
void QtBackEnd::BuildPeers(forms::Component& component) {
  MakePeer(component);
  for (forms::Component* child : component.Components()) BuildPeers(*child);
}

void QtBackEnd::SyncTree(forms::Component& component) {
  if (ComponentPeer* peer = PeerOf(component)) peer->Sync();
  for (forms::Component* child : component.Components()) SyncTree(*child);
}

void QtBackEnd::SyncForm(forms::Form& form) {
  BuildPeers(form);
  SyncTree(form);
  FlushGrids();
}

void QtBackEnd::SyncAll() {
  FlushGrids();
  if (!app_) return;
  // Hidden forms are synced when they show; their widgets are not drawn meanwhile.
  const std::vector<forms::Form*> forms = app_->Forms();
  for (forms::Form* form : forms) {
    if (form->Visible() && PeerOf(*form)) SyncForm(*form);
  }
}

void QtBackEnd::GridCellsDirty(ComponentPeer& gridPeer) {
  dirtyGrids_.insert(&gridPeer);
  // However many cells change in one event, one queued call is enough: 300 changes to a grid leave
  // one entry in the set and one flush. If SyncAll flushes first, the queued call finds the set
  // empty.
  if (flushScheduled_) return;
  flushScheduled_ = true;
  QMetaObject::invokeMethod(
      context_.get(),
      [this] {
        flushScheduled_ = false;
        FlushGrids();
      },
      Qt::QueuedConnection);
}

void QtBackEnd::FlushGrids() {
  std::unordered_set<ComponentPeer*> grids;
  // Swapped out first, so a grid marked dirty during the flush lands in the emptied member set and
  // does not disturb this loop.
  grids.swap(dirtyGrids_);
  for (ComponentPeer* grid : grids) grid->FlushCells();
}

void QtBackEnd::RaiseStayOnTopWindows() {
  if (!app_) return;
  const std::vector<forms::Form*> forms = app_->Forms();
  for (const bool modal : {false, true}) {
    for (forms::Form* form : forms) {
      if (!form->Visible() || form->Modal() != modal) continue;
      if (!modal && form->FormStyle != forms::fsStayOnTop) continue;
      if (QWidget* window = WidgetOf(*form); window && window->isVisible()) Raise(window);
    }
  }
}

void QtBackEnd::Raise(QWidget* window) {
  if (!window) return;
  window->raise();
  WindowActivated(window);
}

void QtBackEnd::WindowActivated(QWidget* window) {
  std::erase_if(stacking_,
                [window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
  if (window) stacking_.emplace_back(window);
}

std::vector<QWidget*> QtBackEnd::StackingOrder() const {
  std::vector<QWidget*> order;
  for (const QPointer<QWidget>& w : stacking_) {
    if (w) order.push_back(w);
  }
  return order;
}

QWidget* QtBackEnd::TopWindowBut(const QWidget* except) const {
  for (auto it = stacking_.rbegin(); it != stacking_.rend(); ++it) {
    QWidget* w = *it;
    if (w && w != except && w->isVisible()) return w;
  }
  return nullptr;
}

// --- forms::BackEnd: peers

void QtBackEnd::FormCreated(forms::Form& form) {
  if (!app_) app_ = form.App();
  SyncForm(form);
  if (auto* peer = dynamic_cast<FormPeer*>(PeerOf(form))) peer->ApplyFocus();
}

void QtBackEnd::Changed(forms::Component& component, forms::Change what) {
  // Comes before the peer lookup, as the modal loop has to end even when the form has no peer.
  if (what == forms::Change::ModalResult) CheckModalLoops();
  ComponentPeer* peer = PeerOf(component);
  if (!peer) {
    // A control or menu item made after its form's peers gets its peer now.
    if (auto* control = dynamic_cast<forms::Control*>(&component)) {
      const forms::Control* parent = control->Parent();
      if (!parent || !PeerOf(*parent)) return;
      BuildPeers(*control);
      SyncTree(*control);
      return;
    }
    if (auto* item = dynamic_cast<forms::MenuItem*>(&component)) {
      // An item without a peer of its own is shown through its menu's peer, which takes the change
      // as one to the whole menu.
      if (item->Menu()) peer = PeerOf(*item->Menu());
      if (peer) peer->Apply(forms::Change::Menu);
    }
    return;
  }
  peer->Apply(what);
}

void QtBackEnd::CellChanged(forms::StringGrid& grid, int col, int row) {
  if (ComponentPeer* peer = PeerOf(grid)) peer->CellChanged(col, row);
}

void QtBackEnd::Destroying(forms::Component& component) {
  for (ModalLoop& modal : modalLoops_) {
    if (modal.form == &component) {
      // The loop is told to end, but its entry stays until RunModal pops it; the null form keeps
      // CheckModalLoops from reading a destroyed object.
      modal.loop->exit();
      modal.form = nullptr;
    }
  }
  ComponentPeer* peer = PeerOf(component);
  if (!peer) return;
  peer->Detach();
  peers_.erase(&component);
  dirtyGrids_.erase(peer);
}

void QtBackEnd::PaintNow(forms::Form& form) {
  SyncForm(form);
  QWidget* window = WidgetOf(form);
  if (window && window->isVisible()) {
    // Let Qt map and paint the window, and nothing else: no timer, posted
    // call or input of the program runs meanwhile. The window system (and a
    // window manager, which frames the window first) exposes a new window a
    // little later: painting before that paints nothing, and the window would
    // stay an empty frame until the event loop runs. So wait, a bounded time,
    // until it is exposed, then paint it and hand the picture over.
    ++paintingOnly_;
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (!Exposed(*window) && waited.elapsed() < kExposeWaitMs) {
      QThread::msleep(2);
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    window->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --paintingOnly_;
    AfterPaintingOnly();
  }
  form.Paint();
}

void QtBackEnd::EventDone() { SyncAll(); }

// --- forms::BackEnd: loops

void QtBackEnd::RunLoop(forms::Application& app) {
  app_ = &app;
  SyncAll();
  // Quit reaches only the loops already listed, so an earlier termination must be seen here, or
  // exec would wait for an exit that has already gone by.
  if (app.Terminated()) return;
  QEventLoop loop;
  mainLoops_.push_back(&loop);
  loop.exec();
  mainLoops_.pop_back();
}

void QtBackEnd::ProcessMessages(forms::Application& app) {
  app_ = &app;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  RunPosted();
}

void QtBackEnd::RunModal(forms::Application& app, forms::Form& form) {
  app_ = &app;
  // A result set before the loop is listed is not noticed by CheckModalLoops, so it is tested here
  // instead of entering a loop that nothing would end.
  if (form.ModalResult() != forms::mrNone || app.Terminated()) return;
  SyncAll();
  QEventLoop loop;
  modalLoops_.push_back(ModalLoop{&form, &loop});
  loop.exec(QEventLoop::DialogExec);
  modalLoops_.pop_back();
}

void QtBackEnd::CheckModalLoops() {
  for (ModalLoop& modal : modalLoops_) {
    if (modal.form && modal.form->ModalResult() != forms::mrNone) modal.loop->exit();
  }
}

void QtBackEnd::Quit() {
  // Inner and outer loops are all told to exit at once; an outer exec returns only when the loops
  // nested inside it have unwound.
  for (ModalLoop& modal : modalLoops_) modal.loop->exit();
  for (QEventLoop* loop : mainLoops_) loop->exit();
}

// --- forms::BackEnd: posted calls

void QtBackEnd::Post(std::function<void()> call) {
  posted_.push_back(std::move(call));
  SchedulePosted();
}

void QtBackEnd::SchedulePosted() {
  if (postedScheduled_ || PaintingOnly() || posted_.empty()) return;
  postedScheduled_ = true;
  QMetaObject::invokeMethod(
      context_.get(),
      [this] {
        // Cleared even if RunPosted then holds back because of painting; otherwise SchedulePosted
        // would refuse to queue the calls left in posted_.
        postedScheduled_ = false;
        RunPosted();
      },
      Qt::QueuedConnection);
}

void QtBackEnd::RunPosted() {
  if (PaintingOnly()) return;
  // Calls posted by these calls wait for the next round.
  std::deque<std::function<void()>> batch;
  batch.swap(posted_);
  // Each call guards itself (it dispatches what it runs).
  for (std::function<void()>& call : batch) call();
}

void QtBackEnd::AfterPaintingOnly() {
  if (PaintingOnly()) return;
  SchedulePosted();
  for (auto& [timer, slot] : timers_) {
    if (!slot.pending) continue;
    forms::Timer* due = timer;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, due] {
          // Looked up again, because the timer may have been destroyed or changed since this call
          // was queued. Several timeouts during one painting set the same flag, so they end in a
          // single Fire.
          auto it = timers_.find(due);
          if (it == timers_.end() || !it->second.pending) return;
          it->second.pending = false;
          FireTimer(*due);
        },
        Qt::QueuedConnection);
  }
}

// --- forms::BackEnd: time and timers

std::int64_t QtBackEnd::NowMs() const { return clock_->elapsed(); }

void QtBackEnd::TimerChanged(forms::Timer& timer) {
  TimerSlot& slot = timers_[&timer];
  if (!slot.qtimer) {
    slot.qtimer = std::make_unique<QTimer>();
    QObject::connect(slot.qtimer.get(), &QTimer::timeout, context_.get(),
                     [this, t = &timer] { FireTimer(*t); });
  }
  slot.pending = false;
  if (timer.Active()) {
    slot.qtimer->start(timer.Interval());
  } else {
    slot.qtimer->stop();
  }
}

void QtBackEnd::TimerDestroyed(forms::Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  // The timer may be going from inside its own timeout.
  QTimer* qtimer = it->second.qtimer.release();
  qtimer->stop();
  qtimer->disconnect();
  qtimer->deleteLater();
  timers_.erase(it);
}

void QtBackEnd::FireTimer(forms::Timer& timer) {
  if (PaintingOnly()) {
    timers_[&timer].pending = true;
    return;
  }
  timer.Fire();
}

// --- forms::BackEnd: boxes and dialogs

forms::ModalResult QtBackEnd::ShowMessageBox(const forms::MessageBoxRequest& request) {
  SyncAll();  // the windows behind the box show what the program did so far
  // Destroyed after RunMessageBox has returned, so the window is activated only then.
  const KeyboardGoesBack keyboard;
  return RunMessageBox(request);
}

std::optional<forms::FileDialogAnswer> QtBackEnd::ExecuteFileDialog(forms::FileDialog& dialog) {
  SyncAll();
  const KeyboardGoesBack keyboard;
  return RunFileDialog(dialog);
}

QtBackEnd* QtBackEndOf(const forms::Application& app) {
  return dynamic_cast<QtBackEnd*>(&app.Back());
}

}  // namespace korv::qt
