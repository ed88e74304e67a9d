#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <memory>
#include <vector>

#include "platform/qt/convert.h"
#include "platform/qt/qt_back_end.h"
#include "platform/qt/style.h"

namespace korv::qt {

namespace {

void PrepareLook() {
  QApplication::setStyle(new ProgramStyle);
  std::setlocale(LC_NUMERIC, "C");
  InstallFontFallbacks();
}

// The translators InstallQtTranslations put in place.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> installed;
  return installed;
}

}  // namespace

void PrepareQtApplication() {
  PrepareLook();
  InstallQtTranslations(QLocale::system());
}

bool InstallQtTranslations(const QLocale& locale) {
  for (const std::unique_ptr<QTranslator>& t : Installed())
    QCoreApplication::removeTranslator(t.get());
  Installed().clear();
  if (locale.language() == QLocale::C || locale.language() == QLocale::English) return false;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto base = std::make_unique<QTranslator>();
  bool found = base->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
  bool sibling = false;
  if (!found) {
    // Another country of the same language: its words are understood.
    const QString language = QLocale::languageToCode(locale.language());
    const QStringList others = QDir(folder).entryList(
        {QStringLiteral("qtbase_%1_*.qm").arg(language)}, QDir::Files, QDir::Name);
    for (const QString& other : others) {
      if (base->load(other, folder)) {
        found = sibling = true;
        break;
      }
    }
  }
  if (!found) return false;
  QCoreApplication::installTranslator(base.get());
  Installed().push_back(std::move(base));
  if (sibling) {
    // The locale's own older catalogue wins where it has the word (searched first).
    auto own = std::make_unique<QTranslator>();
    if (own->load(locale, QStringLiteral("qt"), QStringLiteral("_"), folder) && !own->isEmpty()) {
      QCoreApplication::installTranslator(own.get());
      Installed().push_back(std::move(own));
    }
  }
  return true;
}

QApplication& EnsureQApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "korv";
  static char* argv[] = {name, nullptr};
  // Kept for the whole run: Qt must outlive every widget the tests make.
  static QApplication* app = new QApplication(argc, argv);
  PrepareLook();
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
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
