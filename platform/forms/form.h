// Form: a window. The program's window classes derive from it, make their
// controls in the constructor (`StgDados = new StringGrid(this);`) and assign
// their handlers there:
//
//   class TDados : public forms::Form {
//    public:
//     TDados(forms::Application& app, Programa& p) : Form(app), p_(p) {
//       SetCaption("Entrada de Dados");
//       BitBtnOK2 = new forms::BitBtn(this);
//       BitBtnOK2->OnClick = std::bind_front(&TDados::BitBtnOK2Click, this);
//       OnShow = std::bind_front(&TDados::FormShow, this);
//     }
//     ...
//   };
//   auto* Dados = app.CreateForm<TDados>(programa);
//
// Forms are made through Application::CreateForm or Application::NewForm, which
// run OnCreate once the constructor is done, then show the form when the
// constructor asked for it (Show() or SetVisible(true) during construction only
// marks the form to be shown then). While the constructor runs, setting a
// property runs no handler (a radio group's OnClick, an edit's OnChange): those
// values are the form's design.
//
// The window-event rules:
// - Show() on a hidden form makes it visible, runs OnShow, then focuses its
//   ActiveControl or else the first control in tab order. Show() on a visible
//   form runs nothing (it only brings the window to the front).
// - Hide() runs nothing.
// - Close() runs OnCloseQuery and OnClose also when the form is hidden; the
//   action OnClose leaves decides: caHide hides, caFree hides and frees the
//   form once the current message is done (see Release), caNone keeps it as it
//   is. Closing the main form ends the program (Application::Terminate).
//   Close() on a modal form only sets ModalResult to mrCancel; the modal loop
//   then closes it.
#pragma once

#include <string>

#include "platform/forms/control.h"

namespace korv::forms {

class Application;
class MainMenu;

class Form : public Control {
 public:
  explicit Form(forms::Application& app);
  ~Form() override;

  // --- plain data
  forms::FormStyle FormStyle = fsNormal;  // fsStayOnTop: above the other windows
  forms::BorderStyle BorderStyle = bsSizeable;
  forms::BorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
  forms::WindowState WindowState = wsNormal;
  forms::Position Position = poDesigned;
  int ClientWidth = 0;   // when not 0, the size of the client area in place of Width
  int ClientHeight = 0;  // when not 0, in place of Height

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // --- showing and closing (rules above)
  void SetVisible(bool visible) override;
  void Close();
  // Shows the form modally: the other forms take no user input until its
  // ModalResult is set (by code, a button's ModalResult, or Close); then the
  // form closes (OnCloseQuery, OnClose; caNone goes on with the loop) and hides,
  // and ShowModal returns the result. Throws rtl::EInvalidOperation "Cannot make
  // a visible window modal" when the form is visible.
  forms::ModalResult ShowModal();
  bool Modal() const { return modal_; }
  forms::ModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(forms::ModalResult result);
  // Frees the form once the message being handled is done (the next
  // ProcessMessages of the application), and never while a handler is still
  // running (a modal loop started by the handler frees it only after the
  // handler has returned). Safe from the form's own handlers.
  void Release();
  bool Releasing() const { return releasing_; }
  // Paints the form now, without waiting for the event loop (runs OnPaint).
  void Update();

  // --- focus
  // The focused control of the form, kept while the form is hidden; nullptr
  // when none.
  Control* ActiveControl() const { return active_; }
  // During construction this only records the control to focus first; later
  // it is SetFocus() on the control (and throws as that does).
  void SetActiveControl(Control* control);
  // Focuses the next control in tab order that can take the focus.
  void SelectNext(Control* from, bool forward = true);
  // Enter clicks the form's Default button, Escape its Cancel button, when such
  // a button is showing and enabled. True when a button took the key.
  bool DialogKey(char key);

  // --- menu
  MainMenu* Menu() const { return menu_; }
  void SetMenu(MainMenu* menu);

  // --- handlers
  NotifyEvent OnCreate;  // once the constructor is done (errors go to the default handler)
  NotifyEvent OnShow;
  CloseQueryEvent OnCloseQuery;
  CloseEvent OnClose;
  NotifyEvent OnPaint;

  // --- user-action entry points
  // The close box of the title bar (refused when BorderIcons lacks
  // biSystemMenu): Close().
  bool UserClose();
  // Alt and a letter: clicks the showing, enabled button whose caption has
  // that letter after its "&".
  bool UserPressAccelerator(char letter);

  // Paints the form as a back end's paint event does: runs OnPaint as one
  // event.
  void Paint();
  // Keys sent to the form go to its focused control, one character at a time
  // (so text typed after an Enter that moved the focus goes to the new
  // control); with no focused control only Enter and Escape act (DialogKey).
  bool UserPressKey(char key) override;
  bool UserTypeText(const std::string& text) override;

  // True while the constructor runs (until CreateForm or NewForm take over).
  // Properties set then are the design of the form: they run no handler.
  bool Creating() const { return creating_; }

  void Accept(ComponentVisitor& visitor) override;

 protected:
  forms::Color DefaultColor() const override { return clBtnFace; }

 private:
  friend class Application;
  friend class Control;
  friend class MainMenu;

  void FinishCreation();
  void ShowNow();
  void HideNow();
  void CloseModal();
  void FocusFirst();
  void ControlGoing(Control* control);
  void MenuGoing(MainMenu* menu);

  std::string caption_;
  Control* active_ = nullptr;
  MainMenu* menu_ = nullptr;
  forms::ModalResult modalResult_ = mrNone;
  bool creating_ = true;
  bool showWhenCreated_ = false;
  bool modal_ = false;
  bool releasing_ = false;
};

}  // namespace korv::forms
