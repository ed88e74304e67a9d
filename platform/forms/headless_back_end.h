// The headless back end: draws nothing, keeps a virtual clock, records every
// message box and file dialog in order, and answers them from scripts that
// tests fill. Tests reach it through Application::Headless().
//
//   auto& h = app.Headless();
//   h.ScriptAnswer(mrNo);                  // the next message box answers "No"
//   h.ScriptFileDialog("C:/dados.txt");    // the next file dialog chooses this
//   h.AdvanceClock(2500);                  // time passes; timers fire only ...
//   app.ProcessMessages();                 // ... once messages are processed
//   EXPECT_EQ(h.Messages().back().Text, "Indique número de DMUs");
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/back_end.h"

namespace korv::forms {

// One message box as it was shown, with the answer it got.
struct MessageRecord {
  std::string Text;
  std::string Caption;
  MsgIcon Icon = MsgIcon::None;
  std::vector<ModalResult> Buttons;
  ModalResult Answer = mrNone;
};

// One file dialog as it was shown, with its answer.
struct FileDialogRecord {
  bool Save = false;
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string FileName;  // as preset when the dialog was shown
  std::string InitialDir;
  std::uint32_t Options = 0;
  std::optional<std::string> Answer;  // nullopt: cancelled
};

class HeadlessBackEnd : public BackEnd {
 public:
  HeadlessBackEnd() = default;
  ~HeadlessBackEnd() override;

  // --- clock: only tests move it. Timers fire when messages are processed.
  void AdvanceClock(std::int64_t ms);
  std::int64_t NowMs() const override { return now_; }
  // The moment an active timer fires next; nullopt when no timer is active.
  std::optional<std::int64_t> NextTimerDue() const;

  // --- message boxes
  const std::vector<MessageRecord>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  // The answers of the next boxes, in order. A box with no scripted answer
  // gets its default button (OK for the boxes of the program).
  void ScriptAnswer(ModalResult answer) { answers_.push_back(answer); }

  // --- file dialogs
  const std::vector<FileDialogRecord>& FileDialogs() const { return fileDialogs_; }
  // The next dialog chooses `fileName` (and the filter, when not 0).
  void ScriptFileDialog(std::string fileName, int filterIndex = 0);
  // The next dialog is cancelled. A dialog with no scripted answer is cancelled.
  void ScriptFileDialogCancel();

  // --- modal loops
  // Called when a modal loop has nothing left to do (no posted call, no due
  // timer; the clock does not move by itself in a modal loop): the test acts
  // as the person at the modal form. When unset, or when the call leaves the
  // form's ModalResult at mrNone and posts nothing, the form is closed as from
  // its title bar (ModalResult mrCancel).
  std::function<void(Form&)> OnModalIdle;

  // How far Application::Run lets the clock run ahead while it waits for
  // timers; past that it returns as if the program waited for the user.
  std::int64_t RunHorizonMs = 60'000;

  // --- counters a test may look at
  int PaintCount(const Form& form) const;

  // --- BackEnd
  void FormCreated(Form& form) override;
  void Changed(Component& component, Change what) override;
  void CellChanged(StringGrid& grid, int col, int row) override;
  void Destroying(Component& component) override;
  void PaintNow(Form& form) override;
  void EventDone() override {}
  void RunLoop(Application& app) override;
  void ProcessMessages(Application& app) override;
  void RunModal(Application& app, Form& form) override;
  void Quit() override {}
  void Post(std::function<void()> call) override { posted_.push_back(std::move(call)); }
  void TimerChanged(Timer& timer) override;
  void TimerDestroyed(Timer& timer) override;
  ModalResult ShowMessageBox(const MessageBoxRequest& request) override;
  std::optional<FileDialogAnswer> ExecuteFileDialog(FileDialog& dialog) override;

 private:
  struct TimerSlot {
    std::int64_t due = 0;
    std::uint64_t order = 0;  // ties fire in the order the timers were started
  };
  // Advances the clock to the next timer when nothing else can happen; false
  // when no timer is active.
  bool WaitForTimer();
  bool FireOneDueTimer();

  std::int64_t now_ = 0;
  std::uint64_t timerOrder_ = 0;
  std::map<Timer*, TimerSlot> timers_;
  std::deque<std::function<void()>> posted_;
  std::vector<MessageRecord> messages_;
  std::deque<ModalResult> answers_;
  std::vector<FileDialogRecord> fileDialogs_;
  std::deque<std::optional<FileDialogAnswer>> fileAnswers_;
  std::map<const Component*, int> paints_;
};

}  // namespace korv::forms
