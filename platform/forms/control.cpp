/*
 * Keeps a control's state, focus and input path. The user entry points test that input is
 * accepted, then run their action through Dispatch, where a control that takes the focus gets it
 * before its own reaction and the handlers run. Setters store the new value before notifying the
 * back end. The form's active_ pointer records the focus, and TakeFocusNow and
 * VisibilityOrEnabledChanged both update it.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/form.h"
#include "platform/forms/text_editor.h"
#include "platform/rtl/errors.h"

namespace korv::forms {
namespace {

constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

// Visible and enabled from `control` up to, not including, `stop`.
bool UsableUpTo(const Control* control, const Control* stop) {
  for (const Control* c = control; c && c != stop; c = c->Parent()) {
    if (!c->Visible() || !c->Enabled()) return false;
  }
  return true;
}

bool IsControlKey(char key) {
  auto byte = static_cast<unsigned char>(key);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

Control::Control(Control* parent)
    : Component(parent), parent_(parent), form_(parent ? parent->form_ : nullptr) {
  if (parent_) {
    // Read before ChildAdded, so it counts earlier siblings only: the third child gets 2.
    TabOrder = static_cast<int>(parent_->children_.size());
    parent_->ChildAdded(this);
  }
}

Control::Control(forms::Application& app) : Component(static_cast<Component*>(&app)) {}

Control::~Control() {
  // Children must go while children_ is still alive, because each child's destructor calls
  // ChildRemoved on its parent.
  DestroyComponents();
  NotifyDestroying();
  // A form skips this call, since its Form part is already destroyed when this destructor runs.
  if (form_ && form_ != this) form_->ControlGoing(this);
  if (parent_) parent_->ChildRemoved(this);
}

void Control::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  Notify(Change::Bounds);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Change::Visible);
  VisibilityOrEnabledChanged();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Change::Enabled);
  VisibilityOrEnabledChanged();
}

bool Control::Showing() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return form_ != nullptr;
}

bool Control::CanFocus() const {
  if (!form_ || !TakesFocus()) return false;
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return true;
}

void Control::SetFocus() {
  if (!CanFocus()) throw rtl::EInvalidOperation(kCannotFocus);
  TakeFocusNow();
}

bool Control::Focused() const {
  return form_ && form_ != this && form_->ActiveControl() == this && form_->Visible();
}

// Does not ask TakesFocus, so a control that cannot be focused can still be clicked; the key entry
// points test that themselves.
bool Control::AcceptsUserInput() const {
  if (!form_ || !Showing()) return false;
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  const forms::Application* app = App();
  const Form* modal = app ? app->ModalForm() : nullptr;
  return modal == nullptr || modal == form_;
}

FontSpec Control::EffectiveFont() const {
  return Resolve(Font, parent_ ? parent_->EffectiveFont() : DefaultFont());
}

forms::Color Control::EffectiveColor() const { return Color ? *Color : DefaultColor(); }

forms::Color Control::DefaultColor() const {
  return parent_ ? parent_->EffectiveColor() : clBtnFace;
}

bool Control::UserClick() {
  if (!AcceptsUserInput()) return false;
  Dispatch([this] {
    if (TakesFocus()) TakeFocusNow();
    Click();
  });
  return true;
}

bool Control::UserPressKey(char key) {
  // PressCharacter reads 0 as a discarded key, and a byte from 0x80 up is only part of a UTF-8
  // character. The cast is needed where char is signed.
  if (key == 0 || static_cast<unsigned char>(key) >= 0x80) return false;
  if (!AcceptsUserInput() || !TakesFocus()) return false;
  Dispatch([this, key] {
    TakeFocusNow();
    PressCharacter(std::string(1, key));
  });
  return true;
}

// Can return false after part of the text was typed; those characters stay.
bool Control::UserTypeText(const std::string& text) {
  if (!AcceptsUserInput() || !TakesFocus()) return false;
  for (const std::string& character : SplitUtf8(text)) {
    // A handler of an earlier key may have hidden or disabled the control.
    if (!AcceptsUserInput()) return false;
    Dispatch([this, &character] {
      TakeFocusNow();
      PressCharacter(character);
    });
  }
  return true;
}

void Control::Click() {
  ClickOwn();
  detail::Call(OnClick, this);
}

bool Control::Designing() const { return form_ && form_->Creating(); }

void Control::Dispatch(const std::function<void()>& action) {
  if (forms::Application* app = App()) {
    app->Dispatch(action);
  } else {
    action();
  }
}

void Control::Notify(Change what) {
  if (forms::Application* app = App()) app->Back().Changed(*this, what);
}

void Control::TakeFocusNow() {
  // Every typed character passes here. Without this return an edit with AutoSelect would select
  // its text again before each key, and typing "12" would leave "2".
  if (!form_ || form_ == this || form_->active_ == this) return;
  Control* previous = form_->active_;
  form_->active_ = this;
  if (previous) previous->FocusLeft();
  FocusEntered();
  form_->Notify(Change::Focus);
}

void Control::PressCharacter(const std::string& character) {
  if (character.size() == 1) {
    char key = character[0];
    // The form's buttons get Enter and Escape before OnKeyPress, so a key they take never reaches
    // the handler.
    if ((key == keys::Enter || key == keys::Escape) && !WantsKey(key) && form_ &&
        form_->DialogKey(key)) {
      return;
    }
    if (key == keys::Tab && !WantsKey(key)) {
      if (form_) form_->SelectNext(this);
      return;
    }
    // The handler may replace key, and the steps below use what it left: 'a' changed to 'A' types
    // "A", while 0x80 or above does nothing.
    detail::Call(OnKeyPress, this, key);
    if (key == 0) return;
    if (IsControlKey(key)) {
      KeyDown(key);
    } else if (static_cast<unsigned char>(key) < 0x80) {
      TypeCharacter(std::string(1, key));
    }
    return;
  }
  // A character of several bytes: OnKeyPress sees each byte and may discard it.
  bool intact = true;
  // The loop goes on after a changed byte: "ç" runs the handler for 0xC3 and 0xA7, and changing
  // either drops the whole character.
  for (char byte : character) {
    char key = byte;
    detail::Call(OnKeyPress, this, key);
    if (key != byte) intact = false;
  }
  if (intact) TypeCharacter(character);
}

void Control::ChildAdded(Control* child) { children_.push_back(child); }

void Control::ChildRemoved(Control* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Control::VisibilityOrEnabledChanged() {
  // The focused control of a form loses the focus when it, or a container it
  // is in, can no longer take it; hiding the form itself keeps it.
  if (!form_) return;
  Control* active = form_->active_;
  if (active && !UsableUpTo(active, form_)) {
    form_->active_ = nullptr;
    active->FocusLeft();
    form_->Notify(Change::Focus);
  }
}

}  // namespace korv::forms
