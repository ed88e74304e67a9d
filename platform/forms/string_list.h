// A list of texts that tells its owner when it changes: the Items of a combo
// box or radio group, the Lines of a memo.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/errors.h"

namespace korv::forms {

// "List index out of bounds (%d)".
class EListError : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

class StringList {
 public:
  StringList() = default;
  explicit StringList(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Throws EListError for an index outside 0..Count()-1.
  const std::string& operator[](int index) const;
  void Set(int index, std::string text);
  int Add(std::string text);  // returns its index
  void Insert(int index, std::string text);
  void Delete(int index);
  void Clear();
  void Assign(std::vector<std::string> texts);
  int IndexOf(const std::string& text) const;  // -1 if absent

  // The lines joined with "\n"; SetText splits at "\r\n", "\n" or "\r".
  std::string Text() const;
  void SetText(const std::string& text);

  const std::vector<std::string>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  void CheckIndex(int index, int limit) const;
  void Changed() const;

  std::vector<std::string> items_;
  std::function<void()> onChange_;
};

}  // namespace korv::forms
