// Edit masks of mask edits and grid cell editors, as "mask;save;blank":
// - mask characters: 9 a digit or nothing, 0 a digit, # a digit, sign or
//   nothing, L a letter, l a letter or nothing, A a letter or digit, a the same
//   or nothing, C any character, c any character or nothing; \ makes the next
//   character a literal; ! (anywhere) pads a text set from code on the left;
//   > and < change the case of what follows; every other character is a literal.
//   Positions that require a character are not enforced: every position may be
//   left empty.
// - save: 1 (the default) keeps the literals in Text, 0 leaves them out.
// - blank: the character shown in an empty position (default "_"). Text always
//   reads an empty position as a blank " ".
//
// So "999;1; " is three optional digits: typing "7" gives Text "7  ", nothing
// typed gives "   ". "99;0; " is the same with two positions (the mask has no
// literal, so the save field changes nothing). "99\%" is two digits and a
// literal "%": typing "5" gives Text "5 %". "!99;1; " reads as "99;1; " for
// typing; SetText("5") places the text at the right: " 5".
#pragma once

#include <string>
#include <vector>

namespace korv::forms {

class EditMask {
 public:
  EditMask() = default;  // no mask: any text
  explicit EditMask(const std::string& mask);

  const std::string& Source() const { return source_; }
  bool Empty() const { return positions_.empty(); }
  int Length() const { return static_cast<int>(positions_.size()); }
  bool IsLiteral(int position) const;
  bool Accepts(int position, char32_t character) const;
  char32_t Blank() const { return blank_; }

  // The positions (one character each, U'\0' where empty, the literals in
  // place) for a text given by code: its characters fill the positions in
  // order, a blank or a character a position refuses leaves it empty, and a
  // character equal to the literal where one stands is taken as that literal.
  std::u32string Format(const std::u32string& text) const;
  // The Text of the positions: empty ones as " ", literals when saved.
  std::u32string TextOf(const std::u32string& positions) const;
  // The positions as shown: empty ones as Blank().
  std::u32string Display(const std::u32string& positions) const;
  // Applies the case rule of the position to a character it accepts.
  char32_t Cased(int position, char32_t character) const;

 private:
  enum class Kind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, Any };
  enum class Case { Keep, Upper, Lower };
  struct Slot {
    Kind kind = Kind::Literal;
    char32_t literal = 0;
    Case letterCase = Case::Keep;
  };
  void ParseMask(const std::u32string& mask);

  std::string source_;
  std::vector<Slot> positions_;
  bool saveLiterals_ = true;
  bool padLeft_ = false;
  char32_t blank_ = U'_';
};

}  // namespace korv::forms
