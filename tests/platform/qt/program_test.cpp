// The program's own windows on the Qt back end: every window builds its peers
// and draws, and one whole road (a new problem typed by hand and its run)
// goes through the real Qt widgets.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <functional>

#include "app/principal.h"
#include "program/programa.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "platform/qt/render.h"
#include "results/result.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::qt::testing {
namespace {

class ProgramOnQt : public QtTest {
 protected:
  ProgramOnQt() : programa(IniciaPrograma(*app, 0)), P(*programa) {}

  // Every control of the form, depth first.
  static void ForEachControl(forms::Control& parent, const std::function<void(forms::Control&)>& visit) {
    for (forms::Control* child : parent.Controls()) {
      visit(*child);
      ForEachControl(*child, visit);
    }
  }

  void ChooseFromMenuBar(forms::MenuItem* heading, forms::MenuItem* item) {
    QMenuBar* bar = back.WidgetOf(*P.Form_Inicial)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* headingAction = back.ActionOf(*heading);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(headingAction).center());
    QMenu* menu = headingAction->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(back.ActionOf(*item)).center());
  }

  rtl::testing::FormatGuard format{rtl::testing::kDecimalPoint};
  std::unique_ptr<Programa> programa;
  Programa& P;
};

TEST_F(ProgramOnQt, EveryWindowBuildsItsPeersAndDraws) {
  ASSERT_GE(app->Forms().size(), 21u);
  for (forms::Form* form : app->Forms()) {
    SCOPED_TRACE(form->Name);
    ASSERT_NE(back.WidgetOf(*form), nullptr);
    ForEachControl(*form, [this](forms::Control& c) {
      EXPECT_NE(back.WidgetOf(c), nullptr) << c.Name;
    });
    const QImage image = RenderForm(*form);
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(RenderFormToPng(*form, ArtifactPath("program/" + form->Name + ".png")));
  }
  // The main window is maximised and shows its menu bar.
  QWidget* main = back.WidgetOf(*P.Form_Inicial);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
  EXPECT_NE(main->findChild<QMenuBar*>(), nullptr);
}

TEST_F(ProgramOnQt, ANewProblemTypedAndRunThroughTheRealWidgets) {
  QWidget* main = back.WidgetOf(*P.Form_Inicial);
  WaitUntilActive(main);
  ChooseFromMenuBar(P.Form_Inicial->Arquivo1, P.Form_Inicial->Novo1);
  ASSERT_TRUE(P.Apres->Visible());
  WaitUntilActive(back.WidgetOf(*P.Apres));
  // Three DMUs, one input, one output; Enter moves from field to field.
  Type("3", back.WidgetOf(*P.Apres->MskDMU));
  Press(Qt::Key_Return, back.WidgetOf(*P.Apres->MskDMU));
  Type("1", back.WidgetOf(*P.Apres->MskInp));
  Press(Qt::Key_Return, back.WidgetOf(*P.Apres->MskInp));
  Type("1", back.WidgetOf(*P.Apres->MskOut));
  QTest::mouseClick(back.WidgetOf(*P.Apres->BbtnOK1), Qt::LeftButton);
  ASSERT_TRUE(P.Dados->Visible());
  EXPECT_FALSE(P.Apres->Visible());

  // The values, typed cell after cell; Enter goes to the next one.
  WaitUntilActive(back.WidgetOf(*P.Dados));
  auto* view = qobject_cast<QTableView*>(back.WidgetOf(*P.Dados->StgDados));
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
  for (const char* value : {"2", "1", "4", "2", "3", "3"}) {
    Type(value, view);
    Press(Qt::Key_Return, view);
  }
  EXPECT_EQ(P.Dados->StgDados->Cells(2, 3), "3");
  EXPECT_EQ(view->model()->index(1, 0).data().toString(), QStringLiteral("4"));

  QTest::mouseClick(back.WidgetOf(*P.Dados->BitBtnOK2), Qt::LeftButton);
  ASSERT_TRUE(P.FormResult->Visible());
  auto* results = qobject_cast<QTableView*>(back.WidgetOf(*P.FormResult->StGResult));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->model()->index(0, 0).data().toString(), QStringLiteral("    0.500000"));
  EXPECT_EQ(results->model()->index(2, 0).data().toString(), QStringLiteral("    1.000000"));
  EXPECT_TRUE(RenderFormToPng(*P.FormResult, ArtifactPath("program/road_result.png")));
  EXPECT_TRUE(RenderFormToPng(*P.Dados, ArtifactPath("program/road_dados.png")));
}

TEST_F(ProgramOnQt, TheSplashesCloseInTheLoopAndSairEndsIt) {
  const size_t windows = app->Forms().size();  // the 21 and the start-up splash
  bool splashesGone = false;
  QTimer::singleShot(0, [&] {
    // The splashes' timers fire from Qt's loop once their time has come.
    splashesGone = QTest::qWaitFor([&] { return P.FormIntro == nullptr && app->Forms().size() == windows - 2; },
                                   10000);
    WaitUntilActive(back.WidgetOf(*P.Form_Inicial));
    ChooseFromMenuBar(P.Form_Inicial->Arquivo1, P.Form_Inicial->Sair1);
  });
  app->Run();
  EXPECT_TRUE(splashesGone);
  EXPECT_TRUE(app->Terminated());
}

}  // namespace
}  // namespace korv::qt::testing
