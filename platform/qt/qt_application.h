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
class QLocale;

namespace korv::qt {

// Settings every run takes once its QApplication exists: the program's style
// (Fusion, the same look on every platform, with a focus mark that shows), the fallbacks of the
// Windows fonts, and the C library's number format back to "C" (QApplication sets it from the
// user's locale; the program formats numbers itself).
// Then Qt's own translations for the system's language (InstallQtTranslations).
void PrepareQtApplication();

// Qt's own texts (file dialogs, the buttons of message boxes) in the language
// of `locale`, from the catalogues in Qt's translations folder; a language
// whose country has no catalogue of its own takes that of another country of
// the same language (pt_PT takes pt_BR's, with the words pt_PT's older
// catalogue has on top). Replaces what an earlier call installed; false, and
// Qt's English texts, when there is no catalogue for the language.
bool InstallQtTranslations(const QLocale& locale);

// The running QApplication; made (once, kept until exit) when there is none,
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise. It takes
// the settings of PrepareQtApplication but Qt's translations, so that tests
// see the same texts on every system.
QApplication& EnsureQApplication();

// An application whose back end is Qt (EnsureQApplication first).
std::unique_ptr<forms::Application> MakeQtApplication();

}  // namespace korv::qt
