// Making the Qt side of a run: the QApplication's settings, and, for tests,
// a QApplication on the offscreen platform and a forms::Application whose
// back end is Qt.
//
//   auto app = korv::qt::MakeQtApplication();   // in a test
//   auto programa = korv::IniciaPrograma(*app, 0);
#pragma once

#include <memory>

#include "platform/forms/application.h"

class QApplication;

namespace korv::qt {

// Settings every run takes once its QApplication exists: the program's style
// (Fusion, the same look on every platform, with a focus mark that shows), the fallbacks of the Windows fonts, and
// the C library's number format back to "C" (QApplication sets it from the
// user's locale; the program formats numbers itself).
void PrepareQtApplication();

// The running QApplication; made (once, kept until exit) when there is none,
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
QApplication& EnsureQApplication();

// An application whose back end is Qt (EnsureQApplication first).
std::unique_ptr<forms::Application> MakeQtApplication();

}  // namespace korv::qt
