#include "platform/qt/qt_application.h"

#include <QApplication>
#include <clocale>

#include "platform/qt/convert.h"
#include "platform/qt/qt_back_end.h"
#include "platform/qt/style.h"

namespace korv::qt {

void PrepareQtApplication() {
  QApplication::setStyle(new ProgramStyle);
  std::setlocale(LC_NUMERIC, "C");
  InstallFontFallbacks();
}

QApplication& EnsureQApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "korv";
  static char* argv[] = {name, nullptr};
  // Kept for the whole run: Qt must outlive every widget the tests make.
  static QApplication* app = new QApplication(argc, argv);
  PrepareQtApplication();
  return *app;
}

std::unique_ptr<forms::Application> MakeQtApplication() {
  EnsureQApplication();
  return std::make_unique<forms::Application>(std::make_unique<QtBackEnd>());
}

}  // namespace korv::qt

// Under the address sanitizer: fontconfig keeps a cache for the life of the
// process that Qt's font database fills and never frees; the leak checker
// should not count it against the program.
#if defined(__SANITIZE_ADDRESS__)
#define KORV_QT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORV_QT_ASAN 1
#endif
#endif
#ifdef KORV_QT_ASAN
// Weak: a test program that lists suppressions of its own keeps its list.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
