// The Qt 6 back end of the forms layer: every neutral window and control gets
// a Qt widget as its peer, the event loop is Qt's, timers are QTimers, message
// boxes and file dialogs are Qt's. A QApplication must exist before it is made.
//
//   QApplication qapp(argc, argv);
//   forms::Application app(std::make_unique<qt::QtBackEnd>());
//
// Every user input on a widget enters the program through the neutral entry
// points (Control::UserClick, StringGrid::UserSelectCell, ...), so a click in a
// window and a click in a test run the same code; after each handled action
// (EventDone) the peers are synced with the neutral objects. Only main.cpp and
// the Qt tests include this header; window code sees only platform/forms.
#pragma once

#include <QPointer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/forms/back_end.h"

class QAction;
class QElapsedTimer;
class QEventLoop;
class QObject;
class QTimer;
class QWidget;

namespace korv::forms {
class Application;
class MenuItem;
}  // namespace korv::forms

namespace korv::qt {

class ComponentPeer;

class QtBackEnd : public forms::BackEnd {
 public:
  QtBackEnd();
  ~QtBackEnd() override;

  // --- lookups (tests, the renderer)
  // The widget of a form (its top-level window) or control; nullptr when it
  // has no peer (yet).
  QWidget* WidgetOf(const forms::Component& component) const;
  // The action of a menu item; nullptr when it has none.
  QAction* ActionOf(const forms::MenuItem& item) const;
  ComponentPeer* PeerOf(const forms::Component& component) const;

  // Makes the peers of `form` that are missing and syncs all of them now.
  void SyncForm(forms::Form& form);
  // Syncs every peer and flushes the grids' cells (what EventDone does).
  void SyncAll();

  // --- forms::BackEnd
  void FormCreated(forms::Form& form) override;
  void Changed(forms::Component& component, forms::Change what) override;
  void CellChanged(forms::StringGrid& grid, int col, int row) override;
  void Destroying(forms::Component& component) override;
  void PaintNow(forms::Form& form) override;
  void EventDone() override;
  void RunLoop(forms::Application& app) override;
  void ProcessMessages(forms::Application& app) override;
  void RunModal(forms::Application& app, forms::Form& form) override;
  void Quit() override;
  void Post(std::function<void()> call) override;
  std::int64_t NowMs() const override;
  void TimerChanged(forms::Timer& timer) override;
  void TimerDestroyed(forms::Timer& timer) override;
  forms::ModalResult ShowMessageBox(const forms::MessageBoxRequest& request) override;
  std::optional<forms::FileDialogAnswer> ExecuteFileDialog(forms::FileDialog& dialog) override;

  // --- for the peers
  void Register(ComponentPeer& peer);
  void Unregister(ComponentPeer& peer);
  // Hands a new peer to its component (or, for a mirror, keeps it).
  ComponentPeer* Adopt(forms::Component& component, std::unique_ptr<ComponentPeer> peer);
  // A grid's cells changed: they are redrawn once, at the end of the event.
  void GridCellsDirty(ComponentPeer& gridPeer);
  // Puts the shown stay-on-top windows above the others again (a window shown
  // later lands on top when no window manager keeps them there), and a modal
  // window above them all.
  void RaiseStayOnTopWindows();
  // Raises a window of the program and records it as the topmost.
  void Raise(QWidget* window);
  // A window took the keyboard (the program's doing or the person's click):
  // a window manager puts it on top, and so does the record.
  void WindowActivated(QWidget* window);
  // The program's windows, bottom to top, as they were last raised or
  // activated; hidden ones keep their place.
  std::vector<QWidget*> StackingOrder() const;
  // The topmost visible window of the record other than `except`; nullptr
  // when there is none.
  QWidget* TopWindowBut(const QWidget* except) const;
  // A mirror draws forms of another back end: it shows no window.
  bool Mirror() const { return mirror_; }
  // True while PaintNow lets Qt paint: no timer, posted call or input runs.
  bool PaintingOnly() const { return paintingOnly_ > 0; }

  // A back end that is no application's: it keeps the peers it makes itself
  // (RenderForm uses one to draw a form of the headless back end).
  struct MirrorTag {};
  explicit QtBackEnd(MirrorTag);

 private:
  struct TimerSlot {
    std::unique_ptr<QTimer> qtimer;
    bool pending = false;  // fired while no message could be handled
  };

  void BuildPeers(forms::Component& component);
  void MakePeer(forms::Component& component);
  void SyncTree(forms::Component& component);
  void FlushGrids();
  void RunPosted();
  void SchedulePosted();
  void FireTimer(forms::Timer& timer);
  void CheckModalLoops();
  void AfterPaintingOnly();

  bool mirror_ = false;
  std::unique_ptr<QObject> context_;  // context of queued calls and timer slots
  std::unique_ptr<QElapsedTimer> clock_;
  std::unordered_map<const forms::Component*, ComponentPeer*> peers_;
  std::vector<std::unique_ptr<ComponentPeer>> mirrored_;
  std::unordered_map<forms::Timer*, TimerSlot> timers_;
  std::deque<std::function<void()>> posted_;
  bool postedScheduled_ = false;
  std::unordered_set<ComponentPeer*> dirtyGrids_;
  bool flushScheduled_ = false;
  struct ModalLoop {
    forms::Form* form;
    QEventLoop* loop;
  };
  std::vector<ModalLoop> modalLoops_;
  std::vector<QEventLoop*> mainLoops_;
  std::vector<QPointer<QWidget>> stacking_;  // bottom to top
  int paintingOnly_ = 0;
  forms::Application* app_ = nullptr;  // the application whose forms these are
};

// The Qt back end of an application; nullptr when it has another one.
QtBackEnd* QtBackEndOf(const forms::Application& app);

}  // namespace korv::qt
