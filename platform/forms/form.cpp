/*
 * Carries a window through construction, showing, modal running, closing and release, and routes
 * keys to its controls. While creating_ is set, requests for visibility and focus are only stored;
 * FinishCreation lifts that. ShowNow and HideNow switch visible_, and Close picks between hiding,
 * minimizing, a delayed Release and ending the application. For a modal form modalResult_ steers
 * instead: a value other than mrNone makes the loop in ShowModal call CloseModal, which puts
 * mrNone back when the form must stay open.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/application.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/text_editor.h"
#include "platform/forms/visitor.h"
#include "platform/rtl/errors.h"

namespace korv::forms {
namespace {

// The controls of `parent` that take the focus by Tab, in tab order, depth first.
void CollectTabStops(const Control* parent, std::vector<Control*>& out,
                     bool (*takesTab)(const Control*)) {
  std::vector<Control*> children = parent->Controls();
  // The sort is stable, so controls with equal TabOrder keep the order Controls() gives: TabOrder
  // 1, 0, 1 visits the second, the first, then the third.
  std::stable_sort(children.begin(), children.end(),
                   [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
  for (Control* child : children) {
    // A control comes before the controls inside it, and those are searched even when the control
    // itself is no tab stop.
    if (takesTab(child)) out.push_back(child);
    CollectTabStops(child, out, takesTab);
  }
}

// The first showing, enabled button below `parent` that `wanted` picks.
template <class Pred>
BitBtn* FindButton(const Control* parent, Pred wanted) {
  // The search follows Controls(), not TabOrder, so with two Default buttons the one met first
  // wins.
  for (Control* child : parent->Controls()) {
    if (auto* button = dynamic_cast<BitBtn*>(child);
        button && wanted(*button) && button->AcceptsUserInput()) {
      return button;
    }
    if (BitBtn* found = FindButton(child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Form::Form(forms::Application& app) : Control(app) {
  form_ = this;
  visible_ = false;
  app.FormMade(this);
}

Form::~Form() {
  // The owned components go while the members of Form still exist: a dying MainMenu calls
  // MenuGoing, which reads and writes menu_.
  DestroyComponents();
  if (forms::Application* app = App()) app->FormGoing(this);
  NotifyDestroying();
}

void Form::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void Form::SetVisible(bool visible) {
  if (creating_) {
    showWhenCreated_ = visible;
    return;
  }
  if (visible) {
    ShowNow();
  } else {
    HideNow();
  }
}

void Form::ShowNow() {
  if (visible_) {
    Notify(Change::BringToFront);
    return;
  }
  // Set before OnShow runs, so a handler that shows the form again takes the branch above instead
  // of running OnShow a second time.
  visible_ = true;
  Notify(Change::Visible);
  detail::Call(OnShow, this);
  // OnShow may have hidden the form again; then no control is focused.
  if (visible_) FocusFirst();
}

void Form::HideNow() {
  if (!visible_) return;
  // Hiding a modal form ends its modal showing.
  if (modal_ && modalResult_ == mrNone) SetModalResult(mrCancel);
  visible_ = false;
  Notify(Change::Visible);
}

void Form::Close() {
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  bool canClose = true;
  detail::Call(OnCloseQuery, this, canClose);
  if (!canClose) return;
  CloseAction action = caHide;
  detail::Call(OnClose, this, action);
  if (action == caNone) return;
  forms::Application* app = App();
  // For the main form any action but caNone ends the program; the action itself is not carried
  // out.
  if (app && app->MainForm() == this) {
    app->Terminate();
    return;
  }
  switch (action) {
    case caNone: break;
    case caHide: HideNow(); break;
    case caMinimize:
      WindowState = wsMinimized;
      Notify(Change::Appearance);
      break;
    case caFree:
      HideNow();
      Release();
      break;
  }
}

forms::ModalResult Form::ShowModal() {
  forms::Application* app = App();
  if (visible_ || modal_ || !app) {
    throw rtl::EInvalidOperation("Cannot make a visible window modal");
  }
  modalResult_ = mrNone;
  modal_ = true;
  app->PushModal(this);
  // The destructor takes the form off the modal stack also when ShowNow or RunModal throws.
  // HideNow runs while modal_ is still set, so a showing cut short by an exception ends with
  // mrCancel.
  struct EndModal {
    Form& form;
    forms::Application& app;
    ~EndModal() {
      form.HideNow();
      form.modal_ = false;
      app.PopModal(&form);
    }
  } endModal{*this, *app};

  ShowNow();
  // Each round lets the back end run until there is a result, then asks the handlers through
  // CloseModal. After Terminate a missing result counts as mrCancel. The second check covers a
  // handler that refuses to close: CloseModal resets the result to mrNone, and without the check
  // the loop would go on in a program that is ending.
  while (modalResult_ == mrNone) {
    app->Back().RunModal(*app, *this);
    if (app->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
    if (modalResult_ != mrNone) CloseModal();
    if (app->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
  }
  return modalResult_;
}

// Any action except caNone lets the modal loop end, caMinimize included; hiding is left to the end
// of ShowModal. Resetting modalResult_ to mrNone is what keeps the form open, and an exception
// from a handler does the same, so an error never closes the form.
void Form::CloseModal() {
  try {
    bool canClose = true;
    detail::Call(OnCloseQuery, this, canClose);
    CloseAction action = canClose ? caHide : caNone;
    if (canClose) detail::Call(OnClose, this, action);
    if (action == caNone) {
      modalResult_ = mrNone;
    } else if (action == caFree) {
      Release();
    }
  } catch (const std::exception& error) {
    modalResult_ = mrNone;
    App()->HandleException(error);
  }
}

void Form::SetModalResult(forms::ModalResult result) {
  modalResult_ = result;
  Notify(Change::ModalResult);
}

void Form::Release() {
  // The flag lets the form be scheduled only once, however often Release is called.
  if (releasing_) return;
  releasing_ = true;
  if (forms::Application* app = App()) app->ScheduleRelease(this);
}

void Form::Update() {
  if (forms::Application* app = App()) app->Back().PaintNow(*this);
}

void Form::Paint() {
  Dispatch([this] { detail::Call(OnPaint, this); });
}

// A control of another form is refused even during construction. nullptr is valid and leaves the
// form without a focused control.
void Form::SetActiveControl(Control* control) {
  if (control && control->ParentForm() != this) {
    throw rtl::EInvalidOperation("Cannot focus a disabled or invisible window");
  }
  if (creating_) {
    active_ = control;
    return;
  }
  if (control) {
    control->SetFocus();
    return;
  }
  // active_ is emptied before FocusLeft, so code run from there already sees no active control.
  if (Control* previous = std::exchange(active_, nullptr)) {
    previous->FocusLeft();
    Notify(Change::Focus);
  }
}

void Form::SelectNext(Control* from, bool forward) {
  std::vector<Control*> stops;
  CollectTabStops(this, stops, [](const Control* c) { return c->TabStop && c->TakesFocus(); });
  if (stops.empty()) return;
  if (!forward) std::reverse(stops.begin(), stops.end());
  auto at = std::find(stops.begin(), stops.end(), from);
  // An unknown or null `from` starts at the last stop, so the first step wraps to index 0. With
  // three stops and `from` at index 2, step 1 gives (2 + 1) % 3 = 0. The last step comes back to
  // `from` itself, so the search ends even when nothing can take the focus. Going backward uses
  // the same steps on the reversed list.
  size_t start = at == stops.end() ? stops.size() - 1 : static_cast<size_t>(at - stops.begin());
  for (size_t step = 1; step <= stops.size(); ++step) {
    Control* candidate = stops[(start + step) % stops.size()];
    if (candidate->CanFocus()) {
      candidate->TakeFocusNow();
      return;
    }
  }
}

bool Form::DialogKey(char key) {
  BitBtn* button = nullptr;
  if (key == keys::Enter) {
    button = FindButton(this, [](const BitBtn& b) { return b.Default; });
  } else if (key == keys::Escape) {
    button = FindButton(this, [](const BitBtn& b) { return b.Cancel; });
  }
  if (!button) return false;
  button->Click();
  return true;
}

void Form::SetMenu(MainMenu* menu) {
  menu_ = menu;
  Notify(Change::Menu);
}

bool Form::UserClose() {
  // Refused without running any handler. A true result means that Close was dispatched, not that
  // the form closed, since OnCloseQuery may still refuse.
  if (!AcceptsUserInput() || (BorderIcons & biSystemMenu) == 0) return false;
  Dispatch([this] { Close(); });
  return true;
}

bool Form::UserPressAccelerator(char letter) {
  if (!AcceptsUserInput()) return false;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold.
  char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  BitBtn* button =
      FindButton(this, [wanted](const BitBtn& b) { return b.Accelerator() == wanted; });
  if (!button) return false;
  Dispatch([button] { button->Click(); });
  return true;
}

bool Form::UserPressKey(char key) {
  // A byte from 0x80 up is only a part of a UTF-8 character, so it cannot be typed alone; such
  // characters go through UserTypeText.
  if (key == 0 || static_cast<unsigned char>(key) >= 0x80) return false;
  return UserTypeText(std::string(1, key));
}

bool Form::UserTypeText(const std::string& text) {
  if (!AcceptsUserInput()) return false;
  for (const std::string& character : SplitUtf8(text)) {
    // Asked again for each character, as is the target below, because the one before may have
    // closed the form or moved the focus. In that case false is returned although earlier
    // characters were handled.
    if (!AcceptsUserInput()) return false;
    Control* target = active_ && active_->CanFocus() ? active_ : nullptr;
    if (target) {
      target->UserTypeText(character);
    } else if (character.size() == 1) {
      Dispatch([this, &character] { DialogKey(character[0]); });
    }
  }
  return true;
}

void Form::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void Form::FinishCreation() { creating_ = false; }

void Form::FocusFirst() {
  // A control chosen during construction or left from an earlier showing keeps the focus if it can
  // still take it.
  if (active_ && active_->CanFocus()) return;
  std::vector<Control*> stops;
  CollectTabStops(this, stops, [](const Control* c) { return c->TabStop && c->TakesFocus(); });
  for (Control* candidate : stops) {
    if (candidate->CanFocus()) {
      candidate->TakeFocusNow();
      return;
    }
  }
}

void Form::ControlGoing(Control* control) {
  // Only forgets the pointer; no other control gets the focus in its place.
  if (active_ == control) active_ = nullptr;
}

void Form::MenuGoing(MainMenu* menu) {
  if (menu_ == menu) menu_ = nullptr;
}

}  // namespace korv::forms
