// OpenDialog and SaveDialog: the file dialogs. Execute() shows the dialog
// through the back end (a person answers in Qt; the headless back end answers
// from the test's script and cancels when there is none). On OK the chosen name
// goes to FileName (with "." and DefaultExt added when the name has no
// extension and DefaultExt is set) and the filter chosen to FilterIndex.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/component.h"

namespace korv::forms {

// A set of these flags.
using FileDialogOptions = std::uint32_t;
inline constexpr FileDialogOptions ofReadOnly = 1u << 0;
inline constexpr FileDialogOptions ofOverwritePrompt = 1u << 1;
inline constexpr FileDialogOptions ofHideReadOnly = 1u << 2;
inline constexpr FileDialogOptions ofNoChangeDir = 1u << 3;
inline constexpr FileDialogOptions ofAllowMultiSelect = 1u << 4;
inline constexpr FileDialogOptions ofPathMustExist = 1u << 5;
inline constexpr FileDialogOptions ofFileMustExist = 1u << 6;
inline constexpr FileDialogOptions ofCreatePrompt = 1u << 7;
inline constexpr FileDialogOptions ofNoReadOnlyReturn = 1u << 8;
inline constexpr FileDialogOptions ofEnableSizing = 1u << 9;

// One entry of a filter: "Documentos de texto|*.txt" gives
// {"Documentos de texto", {"*.txt"}}; a pattern list "*.txt;*.dat" gives two.
struct FileFilter {
  std::string Description;
  std::vector<std::string> Patterns;
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

class FileDialog : public Component {
 public:
  // "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*"
  std::string Filter;
  int FilterIndex = 1;     // 1-based
  std::string DefaultExt;  // without the dot: "txt"
  std::string FileName;
  std::string InitialDir;
  std::string Title;
  FileDialogOptions Options = ofHideReadOnly | ofEnableSizing;

  virtual bool IsSave() const = 0;
  std::vector<FileFilter> Filters() const;

  // True when the person chose a file (FileName holds it), false on cancel.
  bool Execute();

  void Accept(ComponentVisitor& visitor) override;

 protected:
  explicit FileDialog(Component* owner);
};

class OpenDialog : public FileDialog {
 public:
  explicit OpenDialog(Component* owner) : FileDialog(owner) {}
  bool IsSave() const override { return false; }
};

class SaveDialog : public FileDialog {
 public:
  explicit SaveDialog(Component* owner) : FileDialog(owner) {}
  bool IsSave() const override { return true; }
};

// Parses a filter text into its entries (an odd last part is a description
// without patterns).
std::vector<FileFilter> ParseFilter(const std::string& filter);
// `fileName` with "." and `defaultExt` added when its last component has no
// extension and `defaultExt` is not empty.
std::string WithDefaultExt(const std::string& fileName, const std::string& defaultExt);

}  // namespace korv::forms
