// The editing of one line of text as a person types it: a caret, a selection,
// an optional edit mask and a length limit. Edit, MaskEdit and the cell editor
// of StringGrid keep one each.
// - Without a mask, a typed character replaces the selection (or goes in at the
//   caret) unless MaxLength is reached; Backspace deletes the selection or the
//   character before the caret.
// - With a mask, the text has one character per position; a typed character
//   goes to the first position at or after the selection (or caret) that is not
//   a literal, when that position accepts it, after the selection was emptied;
//   a blank typed into a position empties it; Backspace empties the selection or
//   the position before the caret.
// Positions, SelStart and SelLength count characters (code points), not bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/edit_mask.h"

namespace korv::forms {

class TextEditor {
 public:
  int MaxLength = 0;  // 0: no limit; ignored with a mask

  const forms::EditMask& Mask() const { return mask_; }
  void SetMask(const std::string& mask);  // keeps the text, reformatted

  // The text as code sets it; the mask formats it. The caret goes to the end
  // (with a mask, to the first position).
  void SetText(const std::string& text);
  // The text: with a mask, the positions' characters (empty ones as " "),
  // literals only when the mask saves them.
  std::string Text() const;
  // The text as shown: with a mask, every position, empty ones as its blank.
  std::string EditText() const;

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  void SetSelection(int start, int length);
  void SelectAll();

  // One typed character (one code point, UTF-8). False when it was refused.
  bool Type(const std::string& character);
  // Backspace. False when there was nothing to delete.
  bool Backspace();

 private:
  bool TypeMasked(char32_t character);
  bool TypePlain(char32_t character);
  void EraseSelection();
  int NextEditable(int from) const;

  forms::EditMask mask_;
  std::u32string text_;  // with a mask: the edit text, one character per position
  int selStart_ = 0;
  int selLength_ = 0;
};

// UTF-8 helpers the layer uses: decode, encode, and split into characters.
std::u32string DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::u32string& text);
// The characters of `text`, each as its UTF-8 bytes; an invalid byte is a
// character of its own.
std::vector<std::string> SplitUtf8(const std::string& text);

}  // namespace korv::forms
