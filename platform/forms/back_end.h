// The interface between the neutral layer and what shows it. The headless back
// end (headless_back_end.h) is the default; the Qt back end implements the same
// interface with real widgets as peers.
//
// Contract:
// - Every neutral object reaches its back end through its application. After a
//   property with a setter changes, the object calls Changed (or CellChanged);
//   plain data members (geometry, colours, fonts, hints, ...) are read by the
//   back end when a form is shown and in EventDone, after every user action.
// - Peers may be made lazily: Changed on a component without a peer may create
//   one, or do nothing until its form is shown (FormCreated gives the chance to
//   build a whole form at once).
// - User input reaches the program only through the user-action entry points of
//   the neutral objects (Control::UserClick, StringGrid::UserSelectCell,
//   MenuItem::UserChoose, Form::UserClose, ...); timers through Timer::Fire and
//   paint events through Form::Paint. A back end never runs a handler itself.
// - Changes made by code must not come back as user input (set the widget with
//   its signals blocked).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace korv::forms {

class Application;
class Component;
class FileDialog;
class Form;
class StringGrid;
class Timer;

// What changed on a component, so a peer can refresh only that.
enum class Change {
  Visible,       // shown or hidden
  BringToFront,  // Show on a visible form
  Enabled,
  Caption,
  Text,
  Items,  // the items of a combo box, radio group or memo
  ItemIndex,
  Checked,      // a menu item
  Menu,         // a form's menu, a menu's tree
  GridSize,     // row or column count, fixed rows or columns
  GridCells,    // many cells at once (a row or a column set from a line)
  GridCurrent,  // current cell or selection
  GridOptions,
  GridEditor,  // the cell editor opened, closed, or its text
  GridSizes,   // column widths or row heights
  Focus,       // the form's focused control
  Bounds,
  Picture,
  Panels,       // a status bar's panels
  ModalResult,  // a modal form's result was set: the modal loop should look
  Appearance,   // anything else drawn (colour, font, options of a label, ...)
};

enum class MsgIcon { None, Stop, Warning, Information, Question };  // Stop is also the error icon

// One message box to show: the buttons are modal results (mrOk, mrCancel,
// mrYes, ...), in the order they stand; DefaultButton is one of them.
struct MessageBoxRequest {
  std::string Text;
  std::string Caption;
  MsgIcon Icon = MsgIcon::None;
  std::vector<ModalResult> Buttons{mrOk};
  ModalResult DefaultButton = mrOk;
};

// The answer a person gave to a file dialog.
struct FileDialogAnswer {
  std::string FileName;
  int FilterIndex = 0;  // 1-based; 0 keeps the dialog's FilterIndex
};

class BackEnd {
 public:
  virtual ~BackEnd() = default;

  // --- peers
  // A form and everything in it are made (after its OnCreate and its first Show).
  virtual void FormCreated(Form& form) = 0;
  virtual void Changed(Component& component, Change what) = 0;
  // One cell's text changed; a grid peer may refresh just that cell.
  virtual void CellChanged(StringGrid& grid, int col, int row) = 0;
  // The component is being destroyed: drop its widget. Its own parts may be
  // gone already; only its identity and its Peer are still valid.
  virtual void Destroying(Component& component) = 0;
  // Paint the form now, without waiting for the event loop (and call
  // form.Paint() as a paint event would).
  virtual void PaintNow(Form& form) = 0;
  // The outermost user action, timer or posted call has ended: refresh what
  // plain data members may have changed.
  virtual void EventDone() = 0;

  // --- loops
  // Runs the event loop until Application::Terminated().
  virtual void RunLoop(Application& app) = 0;
  // Handles every pending message (posted calls, due timers) and returns.
  virtual void ProcessMessages(Application& app) = 0;
  // Runs a loop of its own until form.ModalResult() != mrNone or the
  // application is terminated.
  virtual void RunModal(Application& app, Form& form) = 0;
  // Asks a running loop to stop (after Application::Terminate).
  virtual void Quit() = 0;
  // Runs `call` once the message being handled is done (in the next
  // ProcessMessages), as it is: the call guards itself. A back end drops calls
  // still pending when it is destroyed.
  virtual void Post(std::function<void()> call) = 0;

  // --- time and timers
  virtual std::int64_t NowMs() const = 0;  // milliseconds since the back end started
  // The timer was made, enabled, disabled, or its interval changed: restart it
  // from now (when active) or stop it. On expiry the back end calls
  // timer.Fire() while it processes messages.
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void TimerDestroyed(Timer& timer) = 0;

  // --- boxes and dialogs
  // Shows a message box and returns the button chosen.
  virtual ModalResult ShowMessageBox(const MessageBoxRequest& request) = 0;
  // Shows an open or save dialog; nullopt when the person cancels.
  virtual std::optional<FileDialogAnswer> ExecuteFileDialog(FileDialog& dialog) = 0;
};

}  // namespace korv::forms
