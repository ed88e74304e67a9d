/*
 * Edits one line as code points, converting from and to UTF-8 in the public methods. Type hands a
 * single character to the plain or the masked path, depending on whether the mask is empty; both
 * paths and Backspace share EraseSelection. The caret is selStart_, which is also where a
 * selection begins. With a mask, editing keeps the length of the text, because position p of text_
 * belongs to position p of the mask, and U'\0' marks an empty position.
 */
#include "platform/forms/text_editor.h"

#include <algorithm>

namespace korv::forms {

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
    // The shifted mask keeps the payload bits of the lead byte: for 0xC3 0xA9, 0xC3 & 0x1F is 3,
    // and (3 << 6) | 0x29 gives 0xE9.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    // A continuation byte in lead position, or a sequence cut off by the end of the text, is
    // invalid.
    bool valid = byte < 0x80 || (byte >= 0xC0 && i + extra < text.size());
    for (int k = 1; valid && k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += byte;  // an invalid byte stands for itself
      ++i;
      continue;
    }
    out += c;
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    bool valid = i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    // A broken sequence yields its lead byte alone, and the scan resumes at the very next byte.
    if (!valid) length = 1;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

void TextEditor::SetMask(const std::string& mask) {
  // The text is read while the old mask is still set, since text_ is laid out for it; SetText then
  // fits it to the new one.
  std::string text = Text();
  mask_ = forms::EditMask(mask);
  SetText(text);
}

void TextEditor::SetText(const std::string& text) {
  std::u32string decoded = DecodeUtf8(text);
  text_ = mask_.Empty() ? decoded : mask_.Format(decoded);
  selStart_ = mask_.Empty() ? static_cast<int>(text_.size()) : 0;
  selLength_ = 0;
}

std::string TextEditor::Text() const {
  return EncodeUtf8(mask_.Empty() ? text_ : mask_.TextOf(text_));
}

std::string TextEditor::EditText() const {
  return EncodeUtf8(mask_.Empty() ? text_ : mask_.Display(text_));
}

void TextEditor::SetSelection(int start, int length) {
  int size = static_cast<int>(text_.size());
  selStart_ = std::clamp(start, 0, size);
  // The start is clamped first, so the upper bound cannot be negative: with 5 characters, start 3
  // and length 9 select 2.
  selLength_ = std::clamp(length, 0, size - selStart_);
}

void TextEditor::SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }

bool TextEditor::Type(const std::string& character) {
  std::u32string decoded = DecodeUtf8(character);
  if (decoded.size() != 1) return false;
  return mask_.Empty() ? TypePlain(decoded[0]) : TypeMasked(decoded[0]);
}

bool TextEditor::TypePlain(char32_t c) {
  if (c < U' ' || c == 0x7F) return false;
  // The selection will be replaced, so 10 characters with 3 selected come to 8. A refusal leaves
  // the selection as it was.
  int lengthAfter = static_cast<int>(text_.size()) - selLength_ + 1;
  if (MaxLength > 0 && lengthAfter > MaxLength) return false;
  EraseSelection();
  text_.insert(static_cast<size_t>(selStart_), 1, c);
  ++selStart_;
  return true;
}

bool TextEditor::TypeMasked(char32_t c) {
  // A literal typed where that literal stands steps over it.
  if (selLength_ == 0 && selStart_ < mask_.Length() && mask_.IsLiteral(selStart_) &&
      text_[static_cast<size_t>(selStart_)] == c) {
    ++selStart_;
    return true;
  }
  // The target is found and checked before the selection is emptied, so a refused character
  // changes nothing.
  int p = NextEditable(selStart_);
  if (p < 0) return false;
  if (c != U' ' && !mask_.Accepts(p, c)) return false;
  EraseSelection();
  text_[static_cast<size_t>(p)] = c == U' ' ? U'\0' : mask_.Cased(p, c);
  selStart_ = p + 1;
  return true;
}

bool TextEditor::Backspace() {
  if (selLength_ > 0) {
    EraseSelection();
    return true;
  }
  if (selStart_ == 0) return false;
  if (mask_.Empty()) {
    text_.erase(static_cast<size_t>(--selStart_), 1);
    return true;
  }
  // Literals are skipped: with one at position 2 and the caret at 3, position 1 is emptied and the
  // caret lands there.
  for (int p = selStart_ - 1; p >= 0; --p) {
    if (mask_.IsLiteral(p)) continue;
    text_[static_cast<size_t>(p)] = U'\0';
    selStart_ = p;
    return true;
  }
  return false;
}

void TextEditor::EraseSelection() {
  if (selLength_ == 0) return;
  if (mask_.Empty()) {
    text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
  } else {
    // Emptying positions rather than erasing them keeps the later characters lined up with the
    // mask.
    for (int p = selStart_; p < selStart_ + selLength_; ++p) {
      if (!mask_.IsLiteral(p)) text_[static_cast<size_t>(p)] = U'\0';
    }
  }
  selLength_ = 0;
}

int TextEditor::NextEditable(int from) const {
  for (int p = from; p < mask_.Length(); ++p) {
    if (!mask_.IsLiteral(p)) return p;
  }
  return -1;
}

}  // namespace korv::forms
