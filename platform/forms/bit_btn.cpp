/*
 * Implements a push button whose kind can preset its caption, modal result and Enter and Escape
 * roles. Enter and the space bar lead to the same Click as a user's click, and ClickOwn passes the
 * outcome to the form.
 */
#include "platform/forms/bit_btn.h"

#include <cctype>

#include "platform/forms/back_end.h"
#include "platform/forms/form.h"
#include "platform/forms/visitor.h"

namespace korv::forms {
namespace {

struct KindDefaults {
  // Null means that the kind presets nothing.
  const char* caption;
  forms::ModalResult result;
  bool isDefault;
  bool isCancel;
};

KindDefaults DefaultsOf(BitBtnKind kind) {
  switch (kind) {
    case bkCustom: return {nullptr, mrNone, false, false};
    case bkOK: return {"OK", mrOk, true, false};
    case bkCancel: return {"Cancel", mrCancel, false, true};
    case bkHelp: return {"&Help", mrNone, false, false};
    case bkYes: return {"&Yes", mrYes, true, false};
    case bkNo: return {"&No", mrNo, false, true};
    case bkClose: return {"&Close", mrNone, false, false};
    case bkAbort: return {"Abort", mrAbort, false, true};
    case bkRetry: return {"&Retry", mrRetry, false, false};
    case bkIgnore: return {"&Ignore", mrIgnore, false, false};
    case bkAll: return {"&All", mrAll, true, false};
  }
  return {nullptr, mrNone, false, false};
}

}  // namespace

// Stopping one short of the end keeps caption[i + 1] valid, so a trailing "&" gives no
// accelerator. "A && &B" skips the doubled pair and returns 'b'. A byte from 0x80 up after "&"
// gives 0.
char AcceleratorOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;  // "&&" is a literal "&"
      continue;
    }
    auto next = static_cast<unsigned char>(caption[i + 1]);
    return next < 0x80 ? static_cast<char>(std::tolower(next)) : 0;
  }
  return 0;
}

BitBtn::BitBtn(Control* parent) : Control(parent) {
  TabStop = true;
  Width = 75;
  Height = 25;
}

void BitBtn::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void BitBtn::SetKind(BitBtnKind kind) {
  kind_ = kind;
  KindDefaults defaults = DefaultsOf(kind);
  // bkCustom leaves here with the caption, result and roles of any earlier kind unchanged.
  if (!defaults.caption) return;
  ModalResult = defaults.result;
  Default = defaults.isDefault;
  Cancel = defaults.isCancel;
  SetCaption(defaults.caption);
}

char BitBtn::Accelerator() const { return AcceleratorOf(caption_); }

void BitBtn::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

bool BitBtn::WantsKey(char key) const { return key == keys::Enter; }

void BitBtn::KeyDown(char key) {
  if (key == keys::Enter) Click();
}

void BitBtn::TypeCharacter(const std::string& character) {
  if (character == " ") Click();
}

void BitBtn::ClickOwn() {
  Form* form = ParentForm();
  if (!form) return;
  // The result is set before a bkClose button closes the form. That kind presets mrNone, so it
  // only closes unless ModalResult was assigned afterwards.
  if (ModalResult != mrNone) form->SetModalResult(ModalResult);
  if (kind_ == bkClose) form->Close();
}

}  // namespace korv::forms
