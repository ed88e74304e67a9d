// Message boxes and file dialogs shown with Qt, each in a modal loop of its own.
#pragma once

#include <QString>
#include <optional>

#include "platform/forms/back_end.h"
#include "platform/forms/file_dialog.h"

namespace korv::qt {

// The width below which no message box goes, so that the title bar shows
// `title` whole.
int MessageBoxMinimumWidth(const QString& title);

// Shows the box; returns the modal result of the button chosen (the escape
// button's when the box is closed otherwise).
forms::ModalResult RunMessageBox(const forms::MessageBoxRequest& request);

// Shows the open or save dialog of `dialog`; nullopt when the person cancels.
// The name is returned as chosen: the neutral dialog adds the default
// extension, and the save dialog asks before overwriting only when the
// dialog's options say so.
std::optional<forms::FileDialogAnswer> RunFileDialog(const forms::FileDialog& dialog);

}  // namespace korv::qt
