/*
 * Keeps the texts in a vector and calls the owner's callback, if one is set, after a change is
 * complete, so the callback sees the new contents. The methods that take an index check it first
 * and throw before touching the list, so a refused call neither changes anything nor notifies.
 */
#include "platform/forms/string_list.h"

#include <algorithm>

namespace korv::forms {

const std::string& StringList::operator[](int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void StringList::Set(int index, std::string text) {
  CheckIndex(index, Count());
  items_[static_cast<size_t>(index)] = std::move(text);
  Changed();
}

int StringList::Add(std::string text) {
  items_.push_back(std::move(text));
  Changed();
  return Count() - 1;
}

void StringList::Insert(int index, std::string text) {
  // The limit is one higher than elsewhere, so index == Count() is allowed and appends.
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, std::move(text));
  Changed();
}

void StringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
  Changed();
}

void StringList::Clear() {
  // Clearing an empty list stays silent, whereas Set and Assign notify even for equal contents.
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void StringList::Assign(std::vector<std::string> texts) {
  items_ = std::move(texts);
  Changed();
}

int StringList::IndexOf(const std::string& text) const {
  auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

std::string StringList::Text() const {
  std::string text;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text += '\n';
    text += items_[i];
  }
  return text;
}

void StringList::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      // "\r\n" counts as one break: "a\r\n\nb" gives "a", "", "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  // Text after the last break forms a line; a final break adds no empty one, so "a\n" gives just
  // "a".
  if (!line.empty()) lines.push_back(line);
  Assign(std::move(lines));
}

void StringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  }
}

void StringList::Changed() const {
  if (onChange_) onChange_();
}

}  // namespace korv::forms
