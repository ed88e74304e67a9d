// BitBtn: a push button with an optional glyph.
// - Caption marks its accelerator with "&" ("&Calcular": Alt+C).
// - Kind sets the caption, ModalResult, Default and Cancel of the standard
//   buttons (bkOK: "OK", mrOk, Default; bkCancel: "Cancel", mrCancel, Cancel;
//   ...); set Kind first and then anything that should differ.
// - A click sets the form's ModalResult to the button's when that is not
//   mrNone (which ends a modal showing), closes the form for bkClose, then
//   runs OnClick.
// - Default: Enter on the form clicks it; Cancel: Escape clicks it (see
//   Form::DialogKey). A focused button takes Enter and the space bar itself.
#pragma once

#include <string>

#include "platform/forms/bitmap.h"
#include "platform/forms/control.h"

namespace korv::forms {

enum BitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
enum ButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class BitBtn : public Control {
 public:
  explicit BitBtn(Control* parent);

  forms::ModalResult ModalResult = mrNone;
  bool Default = false;
  bool Cancel = false;
  Bitmap Glyph;  // empty: no glyph
  forms::ButtonLayout Layout = blGlyphLeft;
  int Spacing = 4;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  forms::BitBtnKind Kind() const { return kind_; }
  void SetKind(forms::BitBtnKind kind);

  // The lowercase letter after "&" in the caption; 0 when none.
  char Accelerator() const;

  void Accept(ComponentVisitor& visitor) override;

 protected:
  bool TakesFocus() const override { return true; }
  bool WantsKey(char key) const override;
  void KeyDown(char key) override;
  void TypeCharacter(const std::string& character) override;
  void ClickOwn() override;
  forms::Color DefaultColor() const override { return clBtnFace; }

 private:
  std::string caption_;
  forms::BitBtnKind kind_ = bkCustom;
};

// The accelerator letter of a caption ("Cancela&r" -> 'r', "&&x" has none).
char AcceleratorOf(const std::string& caption);

}  // namespace korv::forms
