/*
 * Runs the program's events and keeps track of its forms. Dispatch is the centre: it counts how
 * deeply events are nested, turns an escaping exception into a message box and tells the back end
 * when the outermost event ends. Forms enter the lists through FormMade and leave all of them
 * through FormGoing. A released form is not deleted at once but queued, and a posted call deletes
 * it when no other event is still running.
 */
#include "platform/forms/application.h"

#include <algorithm>

#include "platform/forms/detail/call.h"
#include "platform/forms/headless_back_end.h"
#include "platform/rtl/errors.h"

namespace korv::forms {
namespace {

// Removes every occurrence and does nothing when the form is absent, so FormGoing can apply it to
// each list, and a form queued twice for release is still deleted once.
void Erase(std::vector<Form*>& forms, Form* form) {
  forms.erase(std::remove(forms.begin(), forms.end(), form), forms.end());
}

// The low four bits choose the button set and the next four the icon. Anything unmatched gives a
// single OK, so the list is never empty, which MessageBox relies on when it subtracts 1 from its
// size.
std::vector<ModalResult> ButtonsOf(unsigned flags) {
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {mrOk, mrCancel};
    case MB_ABORTRETRYIGNORE: return {mrAbort, mrRetry, mrIgnore};
    case MB_YESNOCANCEL: return {mrYes, mrNo, mrCancel};
    case MB_YESNO: return {mrYes, mrNo};
    case MB_RETRYCANCEL: return {mrRetry, mrCancel};
    default: return {mrOk};
  }
}

MsgIcon IconOf(unsigned flags) {
  switch (flags & 0xF0) {
    case MB_ICONSTOP: return MsgIcon::Stop;
    case MB_ICONQUESTION: return MsgIcon::Question;
    case MB_ICONWARNING: return MsgIcon::Warning;
    case MB_ICONINFORMATION: return MsgIcon::Information;
    default: return MsgIcon::None;
  }
}

}  // namespace

// The base is constructed before the members, so it can keep the pointer it gets here but must not
// yet use the application through it.
Application::Application(std::unique_ptr<BackEnd> backEnd)
    : Component(this),
      backEnd_(backEnd ? std::move(backEnd) : std::make_unique<HeadlessBackEnd>()) {}

Application::~Application() {
  // The forms go first, while the back end that holds their peers still exists.
  DestroyComponents();
  destroyingNotified_ = true;
  // As the first member declared, backEnd_ would otherwise be destroyed last; resetting it here
  // lets it go while the form lists still exist.
  backEnd_.reset();
}

void Application::HandleException(const std::exception& error) {
  MessageBox(ErrorBoxText(error.what()), title_, MB_OK | MB_ICONSTOP);
}

std::string Application::ErrorBoxText(const std::string& message) {
  if (message.empty() || message.back() == '.') return message;
  return message + ".";
}

void Application::Run() {
  // Showing goes through Dispatch so that an error in it is reported and the loop still starts. If
  // a handler calls Terminate meanwhile, the loop is skipped.
  if (mainForm_ && !mainForm_->Visible()) Dispatch([this] { mainForm_->ShowNow(); });
  if (!terminated_) backEnd_->RunLoop(*this);
}

void Application::ProcessMessages() { backEnd_->ProcessMessages(*this); }

void Application::Terminate() {
  // The flag is set before Quit so that a loop asked to stop already finds Terminated() true.
  terminated_ = true;
  backEnd_->Quit();
}

std::int64_t Application::NowMs() const { return backEnd_->NowMs(); }

ModalResult Application::MessageBox(const std::string& text, const std::string& caption,
                                    unsigned flags) {
  MessageBoxRequest request;
  request.Text = text;
  request.Caption = caption;
  request.Icon = IconOf(flags);
  request.Buttons = ButtonsOf(flags);
  size_t defaultIndex = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
  // The index is clamped to the buttons present: MB_OKCANCEL with MB_DEFBUTTON3 asks for index 2,
  // gets 1, and so defaults to Cancel.
  request.DefaultButton = request.Buttons[std::min(defaultIndex, request.Buttons.size() - 1)];
  return backEnd_->ShowMessageBox(request);
}

void Application::ShowMessage(const std::string& text) { MessageBox(text, title_, MB_OK); }

ModalResult Application::MessageDlg(const std::string& text, MsgDlgType type,
                                    MsgDlgButtons buttons) {
  MessageBoxRequest request;
  request.Text = text;
  switch (type) {
    case mtWarning:
      request.Caption = "Warning";
      request.Icon = MsgIcon::Warning;
      break;
    case mtError:
      request.Caption = "Error";
      request.Icon = MsgIcon::Stop;
      break;
    case mtInformation:
      request.Caption = "Information";
      request.Icon = MsgIcon::Information;
      break;
    case mtConfirmation:
      request.Caption = "Confirm";
      request.Icon = MsgIcon::Question;
      break;
    case mtCustom:
      request.Caption = title_;
      request.Icon = MsgIcon::None;
      break;
  }
  // This table fixes the order of the buttons however the flags were combined: mbNo | mbYes still
  // gives Yes, then No.
  static constexpr std::pair<MsgDlgButtons, ModalResult> kOrder[] = {
      {mbYes, mrYes},     {mbNo, mrNo},       {mbOK, mrOk},         {mbCancel, mrCancel},
      {mbAbort, mrAbort}, {mbRetry, mrRetry}, {mbIgnore, mrIgnore}, {mbAll, mrAll}};
  request.Buttons.clear();
  for (auto [flag, result] : kOrder) {
    if (buttons & flag) request.Buttons.push_back(result);
  }
  if (request.Buttons.empty()) request.Buttons.push_back(mrOk);
  auto has = [&](ModalResult r) {
    return std::find(request.Buttons.begin(), request.Buttons.end(), r) != request.Buttons.end();
  };
  // Yes, No and Cancel default to Yes; Abort, Retry and Ignore contain neither OK nor Yes, so the
  // first, Abort, is taken.
  request.DefaultButton = has(mrOk) ? mrOk : has(mrYes) ? mrYes : request.Buttons.front();
  return backEnd_->ShowMessageBox(request);
}

HeadlessBackEnd& Application::Headless() const {
  auto* headless = dynamic_cast<HeadlessBackEnd*>(backEnd_.get());
  if (!headless) throw rtl::EInvalidOperation("The application has no headless back end");
  return *headless;
}

void Application::Dispatch(const std::function<void()>& action) {
  struct Depth {
    int& depth;
    BackEnd& backEnd;
    explicit Depth(int& d, BackEnd& b) : depth(d), backEnd(b) { ++depth; }
    ~Depth() {
      // A click runs at depth 1 and an event inside a modal loop it opened at depth 2; only the
      // click's return to 0 calls EventDone. Being a destructor, this also restores the count when
      // the error handler itself throws.
      if (--depth == 0) backEnd.EventDone();
    }
  } depth(dispatchDepth_, *backEnd_);
  try {
    action();
  } catch (const std::exception& error) {
    // The depth is still counted while the box is open, so events handled meanwhile are nested and
    // cannot free released forms.
    HandleException(error);
  }
  // Forms released while a handler ran are freed by the next message.
  if (dispatchDepth_ == 1 && !released_.empty()) PostFreeReleased();
}

void Application::Accept(ComponentVisitor& /*visitor*/) {}

// An error in OnCreate or in the first showing is reported and creation goes on. The main form is
// set only afterwards, so a form made with CreateForm inside the first form's OnCreate finishes
// earlier and becomes the main form.
void Application::FinishCreation(Form& form, bool mayBeMain) {
  form.FinishCreation();
  Dispatch([&form] { detail::Call(form.OnCreate, &form); });
  if (form.showWhenCreated_) {
    form.showWhenCreated_ = false;
    Dispatch([&form] { form.ShowNow(); });
  }
  if (mayBeMain && !mainForm_) mainForm_ = &form;
  backEnd_->FormCreated(form);
}

void Application::FormMade(Form* form) { forms_.push_back(form); }

void Application::FormGoing(Form* form) {
  Erase(forms_, form);
  Erase(modalStack_, form);
  Erase(released_, form);
  if (mainForm_ == form) mainForm_ = nullptr;
}

void Application::PushModal(Form* form) { modalStack_.push_back(form); }

// Removes the form by identity, not from the top, so the order in which modal forms end does not
// matter.
void Application::PopModal(Form* form) { Erase(modalStack_, form); }

void Application::ScheduleRelease(Form* form) {
  released_.push_back(form);
  PostFreeReleased();
}

void Application::PostFreeReleased() {
  if (releasePosted_) return;
  releasePosted_ = true;
  // Post runs the call as it is, so the call dispatches itself; FreeReleased then sees depth 1
  // unless another event is in progress.
  backEnd_->Post([this] { Dispatch([this] { FreeReleased(); }); });
}

void Application::FreeReleased() {
  // Cleared before the depth test, so that after an early return the outermost Dispatch can post
  // the call again.
  releasePosted_ = false;
  // Inside a nested loop (a modal showing started by a handler) a handler is
  // still running and may use a released form: wait until it has ended.
  if (dispatchDepth_ > 1) return;
  // Each form leaves released_ as it is destroyed (FormGoing).
  while (!released_.empty()) delete released_.front();
}

}  // namespace korv::forms
