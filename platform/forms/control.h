// Control: a component that is drawn, in a parent control (a form, panel or
// group box). It carries geometry, colours, font, hint, visibility, the enabled
// state and the focus, and the user-action entry points every control shares.
//
// User-action entry points (UserClick, UserPressKey, UserTypeText and those of
// each kind) are the only way user input reaches a handler, from tests and from
// the Qt back end alike. Each one:
// - is refused (returns false, runs nothing) when the control cannot take user
//   input: it, a parent or its form is hidden or disabled, or a modal form other
//   than its own is showing;
// - focuses the control when it takes the focus, as a person's click or typing
//   would;
// - applies the platform's own part and runs the handlers;
// - catches an error escaping a handler and gives it to the application's
//   default handler (Application::HandleException); the program goes on.
// Code that sets properties or calls Click() runs handlers without that guard:
// their errors propagate to the entry point that started the action.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/types.h"

namespace korv::forms {

class Form;
enum class Change;

class Control : public Component {
 public:
  // The control belongs to `parent` (which frees it) and is drawn in it.
  explicit Control(Control* parent);
  ~Control() override;

  // --- plain data: read by the back end when the form shows and after each event
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::optional<forms::Color> Color;  // unset: the kind's own colour (EffectiveColor)
  forms::Font Font;                   // unset fields come from the parent
  std::string Hint;
  bool ShowHint = false;
  forms::Align Align = alNone;
  int TabOrder = 0;      // preset to the count of earlier siblings
  bool TabStop = false;  // preset per kind: true for edits, grids, buttons, ...
  forms::Cursor Cursor = crDefault;

  void SetBounds(int left, int top, int width, int height);

  // --- state with a reaction
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // --- tree
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Controls() const { return children_; }
  // The form the control is in (the form itself for a form); nullptr for a
  // control made without one.
  forms::Form* ParentForm() const { return form_; }

  // --- derived state
  // Visible, with every parent and the form visible.
  bool Showing() const;
  // Visible and enabled up to the form, the form visible and enabled, and the
  // control of a kind that takes the focus.
  bool CanFocus() const;
  // Focuses the control. Throws rtl::EInvalidOperation "Cannot focus a disabled
  // or invisible window" when CanFocus() is false (a hidden form, a hidden or
  // disabled control or parent, a label); the focus then stays where it was.
  void SetFocus();
  // The control is its form's focused control and the form is visible.
  bool Focused() const;
  // Whether the control can take user input now (see the entry points above).
  bool AcceptsUserInput() const;

  forms::FontSpec EffectiveFont() const;
  forms::Color EffectiveColor() const;

  // --- handlers
  NotifyEvent OnClick;
  KeyPressEvent OnKeyPress;  // runs for every key the control gets; Key := 0 discards it

  // --- user-action entry points
  // A click (mouse button pressed and released over the control). Runs the
  // kind's own reaction (a button sets its form's ModalResult, ...) then OnClick.
  virtual bool UserClick();
  // One key: OnKeyPress runs first, then the kind's own handling. Enter and
  // Escape go to the form's Default and Cancel buttons instead when the control
  // does not take them itself (see Form::DialogKey); Tab moves the focus to the
  // next control unless the control takes tabs. Bytes of 128 and above are
  // refused: send such text through UserTypeText.
  virtual bool UserPressKey(char key);
  // Types `text` as keys, one UTF-8 character after another, each a user event
  // of its own. A character beyond ASCII runs OnKeyPress once per byte and is
  // typed only when the handler left every byte as it was.
  virtual bool UserTypeText(const std::string& text);

  // Programmatic click: the kind's own reaction then OnClick, unguarded.
  virtual void Click();

 protected:
  // A form: owned by the application, no parent.
  explicit Control(forms::Application& app);

  // Whether the kind takes the focus at all (edits, grids, buttons, ...).
  virtual bool TakesFocus() const { return false; }
  // Whether the kind handles this key itself (a grid takes Enter, a memo takes
  // Enter and Tab, ...); keys it does not take go to the form first.
  virtual bool WantsKey(char /*key*/) const { return false; }
  // The kind's own handling of a control key that OnKeyPress let through.
  virtual void KeyDown(char /*key*/) {}
  // The kind's own handling of one typed character (UTF-8, one code point).
  virtual void TypeCharacter(const std::string& /*character*/) {}
  // The kind's own reaction to a click, before OnClick.
  virtual void ClickOwn() {}
  // The control became or stopped being its form's focused control.
  virtual void FocusEntered() {}
  virtual void FocusLeft() {}
  // Colour of the kind when Color is unset; the parent's by default.
  virtual forms::Color DefaultColor() const;

  // True while the control's form is being constructed: properties set then
  // are the form's design and run no handler.
  bool Designing() const;
  // Runs `action` as one user event: errors go to the default handler.
  void Dispatch(const std::function<void()>& action);
  // Sends `what` to the back end.
  void Notify(Change what);
  // Makes the control the focused one of its form, without checks.
  void TakeFocusNow();
  // One key or character through the whole key path (dialog keys, Tab,
  // OnKeyPress, the kind's own handling), unguarded.
  void PressCharacter(const std::string& character);

 private:
  friend class Form;
  void ChildAdded(Control* child);
  void ChildRemoved(Control* child);
  void VisibilityOrEnabledChanged();

  Control* parent_ = nullptr;
  forms::Form* form_ = nullptr;
  std::vector<Control*> children_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace korv::forms
