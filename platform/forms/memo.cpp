/*
 * Edits the text only through Lines, whose callback is LinesChanged, so typing and code changes
 * share one path to the back end and OnChange. There is no caret: each key acts on the last line.
 */
#include "platform/forms/memo.h"

#include "platform/forms/back_end.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/text_editor.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

Memo::Memo(Control* parent) : Control(parent), Lines([this] { LinesChanged(); }) {
  TabStop = true;
  Width = 185;
  Height = 89;
}

void Memo::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

bool Memo::WantsKey(char key) const {
  return (key == keys::Enter && WantReturns) || (key == keys::Tab && WantTabs);
}

void Memo::KeyDown(char key) {
  if (ReadOnly) return;
  if (key == keys::Enter && WantReturns) {
    // With no lines yet, Enter must leave two: the empty first line and the new one.
    if (Lines.Empty()) Lines.Add("");
    Lines.Add("");
  } else if (key == keys::Tab && WantTabs) {
    TypeCharacter("\t");
  } else if (key == keys::Backspace && !Lines.Empty()) {
    int last = Lines.Count() - 1;
    // Decoding first lets Backspace drop a whole code point, not one byte of it.
    std::u32string line = DecodeUtf8(Lines[last]);
    if (!line.empty()) {
      line.pop_back();
      Lines.Set(last, EncodeUtf8(line));
    } else {
      Lines.Delete(last);
    }
  }
}

void Memo::TypeCharacter(const std::string& character) {
  if (ReadOnly) return;
  if (Lines.Empty()) {
    Lines.Add(character);
  } else {
    Lines.Set(Lines.Count() - 1, Lines[Lines.Count() - 1] + character);
  }
}

// OnChange stays silent while designing.
void Memo::LinesChanged() {
  Notify(Change::Items);
  if (!Designing()) detail::Call(OnChange, this);
}

}  // namespace korv::forms
