/*
 * Stands in for a window system with a virtual clock, a queue of posted calls, timer slots and
 * scripted dialog answers. ProcessMessages is the core: it empties the queue and fires due timers
 * until neither is left. RunLoop repeats it and moves the clock on to the next timer, while
 * RunModal leaves the clock alone and lets the test or a Close end the form. Dialogs return at
 * once, taking their answers from the front of the scripts and recording what was asked.
 */
#include "platform/forms/headless_back_end.h"

#include <limits>

#include "platform/forms/application.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace korv::forms {

HeadlessBackEnd::~HeadlessBackEnd() = default;

void HeadlessBackEnd::AdvanceClock(std::int64_t ms) {
  // Zero and negative steps are ignored, so the clock never runs backward.
  if (ms > 0) now_ += ms;
}

// The moment may already lie in the past when the clock moved but messages have not been processed
// since.
std::optional<std::int64_t> HeadlessBackEnd::NextTimerDue() const {
  std::optional<std::int64_t> next;
  for (const auto& [timer, slot] : timers_) {
    if (!next || slot.due < *next) next = slot.due;
  }
  return next;
}

void HeadlessBackEnd::ScriptFileDialog(std::string fileName, int filterIndex) {
  fileAnswers_.push_back(FileDialogAnswer{std::move(fileName), filterIndex});
}

void HeadlessBackEnd::ScriptFileDialogCancel() { fileAnswers_.push_back(std::nullopt); }

int HeadlessBackEnd::PaintCount(const Form& form) const {
  auto it = paints_.find(static_cast<const Component*>(&form));
  return it == paints_.end() ? 0 : it->second;
}

void HeadlessBackEnd::FormCreated(Form& /*form*/) {}

void HeadlessBackEnd::Changed(Component& /*component*/, Change /*what*/) {}

void HeadlessBackEnd::CellChanged(StringGrid& /*grid*/, int /*col*/, int /*row*/) {}

// Without this a new form at the same address would inherit the old count.
void HeadlessBackEnd::Destroying(Component& component) { paints_.erase(&component); }

void HeadlessBackEnd::PaintNow(Form& form) {
  // Counts only paints asked for here; a direct call of Form::Paint is not counted.
  ++paints_[static_cast<const Component*>(&form)];
  form.Paint();
}

void HeadlessBackEnd::RunLoop(Application& app) {
  // Waiting for timers is bounded, so a timer that never stops cannot keep a
  // headless run going for ever.
  const std::int64_t horizon = now_ + RunHorizonMs;
  while (!app.Terminated()) {
    ProcessMessages(app);
    if (app.Terminated() || !posted_.empty()) continue;
    std::optional<std::int64_t> due = NextTimerDue();
    // The horizon is fixed when the loop starts. Started at 0 with the default of 60000, a 1000 ms
    // timer fires for the last time at 60000; the next due moment, 61000, ends the run.
    if (!due || *due > horizon) return;  // only user input could happen now
    WaitForTimer();
  }
}

void HeadlessBackEnd::ProcessMessages(Application& /*app*/) {
  while (true) {
    if (!posted_.empty()) {
      // Taken off the queue before it runs, because the call may post more or process messages
      // itself and would otherwise be run again.
      std::function<void()> call = std::move(posted_.front());
      posted_.pop_front();
      call();
      continue;
    }
    // One timer at a time: calls posted by its handler run before the next timer fires.
    if (!FireOneDueTimer()) return;
  }
}

void HeadlessBackEnd::RunModal(Application& app, Form& form) {
  // Local to this call, so when OnCloseQuery keeps the form open, ShowModal calls RunModal again
  // and the test gets another turn.
  bool askedTest = false;
  while (true) {
    ProcessMessages(app);
    if (form.ModalResult() != mrNone || app.Terminated()) return;
    if (!posted_.empty()) continue;
    // Nothing is pending: the person at the modal form acts now.
    if (OnModalIdle && !askedTest) {
      askedTest = true;
      app.Dispatch([this, &form] { OnModalIdle(form); });
      continue;
    }
    form.Close();  // as from its title bar
    return;
  }
}

void HeadlessBackEnd::TimerChanged(Timer& timer) {
  if (timer.Active()) {
    // A change to an active timer starts its interval anew from the current time and puts it
    // behind the others in a tie.
    timers_[&timer] = TimerSlot{now_ + timer.Interval(), timerOrder_++};
  } else {
    timers_.erase(&timer);
  }
}

void HeadlessBackEnd::TimerDestroyed(Timer& timer) { timers_.erase(&timer); }

ModalResult HeadlessBackEnd::ShowMessageBox(const MessageBoxRequest& request) {
  ModalResult answer = request.DefaultButton;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messages_.push_back(
      MessageRecord{request.Text, request.Caption, request.Icon, request.Buttons, answer});
  return answer;
}

std::optional<FileDialogAnswer> HeadlessBackEnd::ExecuteFileDialog(FileDialog& dialog) {
  std::optional<FileDialogAnswer> answer;
  if (!fileAnswers_.empty()) {
    answer = fileAnswers_.front();
    fileAnswers_.pop_front();
  }
  // The dialog's fields are copied before the answer is returned, so the record shows them as the
  // program set them.
  FileDialogRecord record{dialog.IsSave(), dialog.Filter,     dialog.FilterIndex, dialog.DefaultExt,
                          dialog.FileName, dialog.InitialDir, dialog.Options,     std::nullopt};
  if (answer) record.Answer = answer->FileName;
  fileDialogs_.push_back(std::move(record));
  return answer;
}

bool HeadlessBackEnd::WaitForTimer() {
  std::optional<std::int64_t> due = NextTimerDue();
  if (!due) return false;
  // Only moves the clock; the timer fires in the next ProcessMessages.
  if (*due > now_) now_ = *due;
  return true;
}

bool HeadlessBackEnd::FireOneDueTimer() {
  Timer* next = nullptr;
  TimerSlot best{std::numeric_limits<std::int64_t>::max(), 0};
  for (const auto& [timer, slot] : timers_) {
    // Of the due timers the earliest goes first. A 1000 ms timer due at 1000 fires once when the
    // clock jumps to 2500 and is next due at 3500, not at 2000.
    if (slot.due > now_) continue;
    if (!next || slot.due < best.due || (slot.due == best.due && slot.order < best.order)) {
      next = timer;
      best = slot;
    }
  }
  if (!next) return false;
  // Rescheduled before it fires: an overdue timer fires once, and its handler
  // may stop or free it.
  timers_[next] = TimerSlot{now_ + next->Interval(), timerOrder_++};
  next->Fire();
  return true;
}

}  // namespace korv::forms
