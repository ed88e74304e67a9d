// MaskEdit: an Edit whose text follows an edit mask (see edit_mask.h for the
// masks and what Text() returns). Without a mask it is a plain Edit.
//
// With EditMask "999;1; ": Text() is "   " when empty and "7  " after typing 7;
// a non-digit typed is refused (OnKeyPress still sees it first); a blank typed
// empties its position ("7 5" after typing 7, blank, 5). The second field of the
// mask (0 or 1) says whether Text() keeps the mask's literals; these masks have
// none, so it changes nothing for them. EditText() shows empty positions with
// the mask's blank character.
#pragma once

#include <string>

#include "platform/forms/edit.h"

namespace korv::forms {

class MaskEdit : public Edit {
 public:
  explicit MaskEdit(Control* parent);

  const std::string& EditMask() const { return editor_.Mask().Source(); }
  void SetEditMask(const std::string& mask);  // keeps the text, reformatted
  bool IsMasked() const { return !editor_.Mask().Empty(); }
  std::string EditText() const { return editor_.EditText(); }

  void Accept(ComponentVisitor& visitor) override;
};

}  // namespace korv::forms
