// Application: the program's one application object. It owns the windows (in
// the order they were made), knows the main form, reports errors that escape
// user actions (the default error handler), runs the event loop, keeps time for
// the timers, shows message boxes and holds the back end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/back_end.h"
#include "platform/forms/component.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box.h"

namespace korv::forms {

class HeadlessBackEnd;

class Application : public Component {
 public:
  // Without a back end the application makes a HeadlessBackEnd.
  explicit Application(std::unique_ptr<BackEnd> backEnd = nullptr);
  ~Application() override;

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // --- forms
  // Makes a T (constructed as T(*this, args...)), runs its OnCreate, shows it
  // when its constructor asked for it, and makes it the main form when it is
  // the first form made through CreateForm.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    T* form = new T(*this, std::forward<Args>(args)...);
    FinishCreation(*form, /*mayBeMain=*/true);
    return form;
  }
  // The same for a form that is not one of the program's windows (a splash, an
  // about box): never the main form. Owned by the application all the same.
  template <class T, class... Args>
  T* NewForm(Args&&... args) {
    T* form = new T(*this, std::forward<Args>(args)...);
    FinishCreation(*form, /*mayBeMain=*/false);
    return form;
  }
  // The live forms, in the order they were made.
  const std::vector<Form*>& Forms() const { return forms_; }
  Form* MainForm() const { return mainForm_; }
  // The modal form being shown (the innermost), nullptr when none.
  Form* ModalForm() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }

  // --- errors
  // The default error handler: a message box captioned with the title, a stop
  // icon and an OK button, with the error's text, a full stop added when the
  // text does not already end in one. The program goes on.
  void HandleException(const std::exception& error);
  // Text of the default handler's box for an error text ("File not found" ->
  // "File not found."; an empty text stays empty).
  static std::string ErrorBoxText(const std::string& message);

  // --- event loop
  // Shows the main form if hidden, then runs the event loop until Terminate().
  // The headless loop also returns once nothing but user input could happen
  // (no posted call, no active timer).
  void Run();
  void ProcessMessages();
  // Asks the event loop to end after the current message.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // --- time
  std::int64_t NowMs() const;  // the back end's clock

  // --- message boxes
  // A box with the given flags (MB_OKCANCEL | MB_ICONQUESTION, ...); returns the
  // button chosen (mrOk, mrCancel, mrYes, ...).
  ModalResult MessageBox(const std::string& text, const std::string& caption,
                         unsigned flags = MB_OK);
  // A simple box with an OK button, captioned with the title, no icon.
  void ShowMessage(const std::string& text);
  // A message dialog: captioned by its type ("Error", "Warning",
  // "Information", "Confirm"; the title for mtCustom), with that icon and the
  // buttons given; returns the button chosen.
  ModalResult MessageDlg(const std::string& text, MsgDlgType type, MsgDlgButtons buttons);

  // --- back end
  BackEnd& Back() const { return *backEnd_; }
  // The headless back end; throws rtl::EInvalidOperation with another one.
  HeadlessBackEnd& Headless() const;

  // Runs `action` as one event from outside (a user action, a timer, a paint):
  // an error escaping it goes to HandleException. The outermost event tells
  // the back end when it is done (BackEnd::EventDone).
  void Dispatch(const std::function<void()>& action);

  void Accept(ComponentVisitor& visitor) override;

 private:
  friend class Form;

  void FinishCreation(Form& form, bool mayBeMain);
  void FormMade(Form* form);
  void FormGoing(Form* form);
  void PushModal(Form* form);
  void PopModal(Form* form);
  void ScheduleRelease(Form* form);
  void PostFreeReleased();
  void FreeReleased();

  std::unique_ptr<BackEnd> backEnd_;
  std::string title_;
  std::vector<Form*> forms_;
  std::vector<Form*> modalStack_;
  std::vector<Form*> released_;
  Form* mainForm_ = nullptr;
  bool terminated_ = false;
  bool releasePosted_ = false;
  int dispatchDepth_ = 0;
};

}  // namespace korv::forms
