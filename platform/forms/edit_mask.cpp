/*
 * Parses a mask into a row of slots, then uses them to lay out text, test characters and read the
 * value back. The constructor splits off the save and blank fields before ParseMask builds the
 * slots. Format returns one character per slot, with U'\0' marking an unfilled position; TextOf
 * turns that mark into a space and Display into the blank character, so the mark must survive
 * until then.
 */
#include "platform/forms/edit_mask.h"

#include "platform/forms/text_editor.h"

namespace korv::forms {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
// Letters of ASCII and of Latin-1 (the accented letters of Portuguese).
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // 0xFF is left alone because its capital is not 32 below it; letters from 0x100 on also pass
  // unchanged.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}
char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

// Splits "mask;save;blank" at the separators that no backslash escapes.
std::vector<std::u32string> SplitFields(const std::u32string& text) {
  std::vector<std::u32string> fields(1);
  for (size_t i = 0; i < text.size(); ++i) {
    // The backslash is kept with its character so that ParseMask still sees the escape: "00\;0;1"
    // splits into "00\;0" and "1".
    if (text[i] == U'\\' && i + 1 < text.size()) {
      fields.back() += text[i];
      fields.back() += text[++i];
    } else if (text[i] == U';') {
      fields.emplace_back();
    } else {
      fields.back() += text[i];
    }
  }
  return fields;
}

}  // namespace

EditMask::EditMask(const std::string& mask) : source_(mask) {
  std::vector<std::u32string> fields = SplitFields(DecodeUtf8(mask));
  // Only exactly "0" turns saving off; an empty field turns it on, and a missing one keeps the
  // member's default.
  if (fields.size() > 1) saveLiterals_ = fields[1] != U"0";
  if (fields.size() > 2 && !fields[2].empty()) blank_ = fields[2][0];
  ParseMask(fields[0]);
}

void EditMask::ParseMask(const std::u32string& mask) {
  Case letterCase = Case::Keep;
  for (size_t i = 0; i < mask.size(); ++i) {
    char32_t c = mask[i];
    Slot slot;
    // Each slot takes the case in force when it is reached. The case markers and "!" use continue
    // and so add no position: ">LL<LL" gives four slots, two Upper and then two Lower.
    slot.letterCase = letterCase;
    switch (c) {
      case U'!': padLeft_ = true; continue;
      case U'>': letterCase = Case::Upper; continue;
      case U'<':
        // Both characters of "<>" are consumed here; left behind, the ">" would switch to upper
        // case.
        if (i + 1 < mask.size() && mask[i + 1] == U'>') {
          letterCase = Case::Keep;
          ++i;
        } else {
          letterCase = Case::Lower;
        }
        continue;
      case U'\\':
        // A backslash at the very end has nothing to escape and becomes a literal backslash.
        if (i + 1 < mask.size()) c = mask[++i];
        slot.literal = c;
        break;
      case U'9':
      // Both spellings of a code give the same kind, so a slot does not record which one the mask
      // used.
      case U'0': slot.kind = Kind::Digit; break;
      case U'#': slot.kind = Kind::DigitOrSign; break;
      case U'L':
      case U'l': slot.kind = Kind::Letter; break;
      case U'A':
      case U'a': slot.kind = Kind::LetterOrDigit; break;
      case U'C':
      case U'c': slot.kind = Kind::Any; break;
      case U'_': slot.literal = U' '; break;
      default: slot.literal = c; break;
    }
    positions_.push_back(slot);
  }
}

bool EditMask::IsLiteral(int position) const {
  return positions_.at(static_cast<size_t>(position)).kind == Kind::Literal;
}

// A literal position refuses every character, even its own. A position outside the mask makes at()
// throw std::out_of_range.
bool EditMask::Accepts(int position, char32_t c) const {
  switch (positions_.at(static_cast<size_t>(position)).kind) {
    case Kind::Literal: return false;
    case Kind::Digit: return IsDigit(c);
    case Kind::DigitOrSign: return IsDigit(c) || c == U'+' || c == U'-';
    case Kind::Letter: return IsLetter(c);
    case Kind::LetterOrDigit: return IsLetter(c) || IsDigit(c);
    case Kind::Any: return c >= U' ';
  }
  return false;
}

char32_t EditMask::Cased(int position, char32_t c) const {
  switch (positions_.at(static_cast<size_t>(position)).letterCase) {
    case Case::Keep: return c;
    case Case::Upper: return Upper(c);
    case Case::Lower: return Lower(c);
  }
  return c;
}

std::u32string EditMask::Format(const std::u32string& text) const {
  std::u32string source = text;
  bool hasLiterals = false;
  int editable = 0;
  for (const Slot& slot : positions_) {
    if (slot.kind == Kind::Literal)
      hasLiterals = true;
    else
      ++editable;
  }
  // "!" places a short text at the right of the positions.
  if (padLeft_ && !hasLiterals && static_cast<int>(source.size()) < editable) {
    // Four digit slots and "12" make the source two spaces and "12". Digit slots refuse the
    // spaces, leaving two unfilled positions before the 1; an Any slot would keep them as real
    // spaces.
    source.insert(0, static_cast<size_t>(editable) - source.size(), U' ');
  }
  std::u32string positions;
  size_t next = 0;
  for (int p = 0; p < Length(); ++p) {
    const Slot& slot = positions_[static_cast<size_t>(p)];
    if (slot.kind == Kind::Literal) {
      positions += slot.literal;
      // Literals are optional in the source: for "00/00", both "1234" and "12/34" come out as
      // "12/34".
      if (next < source.size() && source[next] == slot.literal) ++next;
      continue;
    }
    // A refused character is still consumed and leaves its position unfilled, so those after it
    // keep their places: "1x34" in "00/00" loses only the x. Text beyond the last slot is dropped.
    char32_t c = next < source.size() ? source[next++] : U'\0';
    positions += (c != U'\0' && Accepts(p, c)) ? Cased(p, c) : U'\0';
  }
  return positions;
}

std::u32string EditMask::TextOf(const std::u32string& positions) const {
  std::u32string text;
  for (int p = 0; p < Length() && p < static_cast<int>(positions.size()); ++p) {
    char32_t c = positions[static_cast<size_t>(p)];
    if (IsLiteral(p)) {
      if (saveLiterals_) text += c;
    } else {
      // The space holds the column of an unfilled position: "12/3" with the last digit unfilled
      // gives "12/3 " with literals saved and "123 " without.
      text += c == U'\0' ? U' ' : c;
    }
  }
  return text;
}

std::u32string EditMask::Display(const std::u32string& positions) const {
  std::u32string shown = positions;
  for (char32_t& c : shown) {
    if (c == U'\0') c = blank_;
  }
  return shown;
}

}  // namespace korv::forms
