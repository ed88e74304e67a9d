/*
 * Runs a file dialog through the back end and stores the answer in the component's fields. Without
 * an application, or on cancel, Execute returns false and leaves FileName and FilterIndex as they
 * were.
 */
#include "platform/forms/file_dialog.h"

#include "platform/forms/application.h"
#include "platform/forms/visitor.h"

namespace korv::forms {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

std::vector<FileFilter> ParseFilter(const std::string& filter) {
  std::vector<FileFilter> entries;
  if (filter.empty()) return entries;
  std::vector<std::string> parts = Split(filter, '|');
  // Parts are taken in pairs of description and patterns. Split keeps empty parts, so a "|" at the
  // end yields one more entry with an empty description.
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilter entry{parts[i], {}};
    if (i + 1 < parts.size()) {
      for (std::string& pattern : Split(parts[i + 1], ';')) {
        if (!pattern.empty()) entry.Patterns.push_back(std::move(pattern));
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt) {
  if (fileName.empty() || defaultExt.empty()) return fileName;
  size_t base = fileName.find_last_of("/\\");
  base = base == std::string::npos ? 0 : base + 1;
  // Searching from the last component ignores dots in folder names: "a.b/nota" with "txt" becomes
  // "a.b/nota.txt", while "nota." stays unchanged.
  if (fileName.find('.', base) != std::string::npos) return fileName;
  return fileName + "." + defaultExt;
}

FileDialog::FileDialog(Component* owner) : Component(owner) {}

std::vector<FileFilter> FileDialog::Filters() const { return ParseFilter(Filter); }

bool FileDialog::Execute() {
  forms::Application* app = App();
  if (!app) return false;
  std::optional<FileDialogAnswer> answer = app->Back().ExecuteFileDialog(*this);
  if (!answer) return false;
  FileName = WithDefaultExt(answer->FileName, DefaultExt);
  // FilterIndex is 1-based, so an answer of 0 or less keeps the previous choice.
  if (answer->FilterIndex > 0) FilterIndex = answer->FilterIndex;
  return true;
}

void FileDialog::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
