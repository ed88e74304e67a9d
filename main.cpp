// The korv executable: the program's windows shown by the Qt back end.
#include <QApplication>
#include <memory>

#include "platform/forms/application.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_back_end.h"
#include "program/programa.h"

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  korv::qt::PrepareQtApplication();
  korv::forms::Application app(std::make_unique<korv::qt::QtBackEnd>());
  // The program object lives as long as its windows: until the loop ends.
  std::unique_ptr<korv::Programa> programa = korv::IniciaPrograma(app);
  app.Run();
  return 0;
}
