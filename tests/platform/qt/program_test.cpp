// The program's own windows on the Qt back end: every window builds its peers
// and draws, and one whole road (a new problem typed by hand and its run)
// goes through the real Qt widgets.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "app/principal.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "multicriteria/unit_fmulticriterio.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/qt/render.h"
#include "platform/qt/style.h"
#include "program/programa.h"
#include "results/result.h"
#include "tests/platform/qt/qt_test_support.h"
#include "tests/platform/rtl/format_guard.h"

namespace korv::qt::testing {
namespace {

class ProgramOnQt : public QtTest {
 protected:
  ProgramOnQt() : programa(IniciaPrograma(*app, 0)), P(*programa) {}

  // Every control of the form, depth first.
  static void ForEachControl(forms::Control& parent,
                             const std::function<void(forms::Control&)>& visit) {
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
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(back.ActionOf(*item)).center());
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
    ForEachControl(*form,
                   [this](forms::Control& c) { EXPECT_NE(back.WidgetOf(c), nullptr) << c.Name; });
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
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(0, 0)).center());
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
    splashesGone = QTest::qWaitFor(
        [&] { return P.FormIntro == nullptr && app->Forms().size() == windows - 2; }, 10000);
    WaitUntilActive(back.WidgetOf(*P.Form_Inicial));
    ChooseFromMenuBar(P.Form_Inicial->Arquivo1, P.Form_Inicial->Sair1);
  });
  app->Run();
  EXPECT_TRUE(splashesGone);
  EXPECT_TRUE(app->Terminated());
}

// "Borda", the counts and "&OK" while the matrix window is open behind the
// maximised main window: the matrix comes to the front and has the keyboard,
// and the counts dialog closing does not hand it back to the main window.
TEST_F(ProgramOnQt, OkOfTheCountsBringsTheOpenMatrixToTheFront) {
  QWidget* main = back.WidgetOf(*P.Form_Inicial);
  QWidget* matriz = back.WidgetOf(*P.Frm_Matriz_Multicriterio);
  WaitUntilActive(main);
  auto contagens = [&] {
    ChooseFromMenuBar(P.Form_Inicial->Multicriterio1, P.Form_Inicial->Borda1);
    ASSERT_TRUE(P.Form_Multi->Visible());
    WaitUntilActive(back.WidgetOf(*P.Form_Multi));
    ASSERT_TRUE(P.Form_Multi->ME_Alternativas->UserTypeText("3"));
    ASSERT_TRUE(P.Form_Multi->ME_criterio->UserTypeText("2"));
    QTest::mouseClick(back.WidgetOf(*P.Form_Multi->Btn_OK), Qt::LeftButton);
  };
  contagens();
  ASSERT_TRUE(P.Frm_Matriz_Multicriterio->Visible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(matriz));

  // The person clicks the main window: it goes above the matrix.
  WaitUntilActive(main);
  ASSERT_EQ(back.StackingOrder().back(), main);
  contagens();
  EXPECT_FALSE(P.Form_Multi->Visible());
  QTest::qWait(50);  // activations still on their way arrive
  EXPECT_EQ(QApplication::activeWindow(), matriz);
  ASSERT_FALSE(back.StackingOrder().empty());
  EXPECT_EQ(back.StackingOrder().back(), matriz);
}

// The modal about box goes above the stay-on-top windows, the results window
// among them, and stays there while it is open.
TEST_F(ProgramOnQt, TheAboutBoxOpensAboveTheStayOnTopWindows) {
  QWidget* main = back.WidgetOf(*P.Form_Inicial);
  WaitUntilActive(main);
  P.FormResult->Show();
  QWidget* results = back.WidgetOf(*P.FormResult);
  ASSERT_TRUE(results->windowFlags() & Qt::WindowStaysOnTopHint);
  bool seen = false;
  AnswerNextModal([&](QWidget* modal) {
    seen = true;
    EXPECT_EQ(modal->windowTitle(), QStringLiteral("Sobre este programa"));
    EXPECT_TRUE(modal->windowFlags() & Qt::WindowStaysOnTopHint);
    const std::vector<QWidget*> order = back.StackingOrder();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), modal);
    EXPECT_NE(std::find(order.begin(), order.end(), results), order.end());
    EXPECT_EQ(QApplication::activeWindow(), modal);
    modal->close();
  });
  ChooseFromMenuBar(P.Form_Inicial->Sobre1, P.Form_Inicial->Sobre2);
  EXPECT_TRUE(seen);
}

// The focus a person cannot see is no help: after Enter in the last field of
// the dimensions dialog the focus is on "&OK", and in the multicriteria counts
// dialog it starts on "&OK"; both show the style's mark there and only there.
TEST_F(ProgramOnQt, TheFocusedButtonOfTheDialogsShowsTheMark) {
  auto marca = [&](forms::Form& janela, forms::Control& botao, const char* png) {
    QWidget* window = back.WidgetOf(janela);
    QWidget* widget = back.WidgetOf(botao);
    const QImage image = RenderForm(janela).convertToFormat(QImage::Format_RGB32);
    image.save(QString::fromStdString(ArtifactPath(std::string("program/") + png)));
    return DarkShareOfMark(image, ProgramStyle::ButtonFocusRect(widget->rect())
                                      .translated(widget->mapTo(window, QPoint(0, 0))));
  };
  WaitUntilActive(back.WidgetOf(*P.Form_Inicial));
  ChooseFromMenuBar(P.Form_Inicial->Arquivo1, P.Form_Inicial->Novo1);
  WaitUntilActive(back.WidgetOf(*P.Apres));
  EXPECT_LT(marca(*P.Apres, *P.Apres->BbtnOK1, "dimensoes_antes.png"), 0.1);
  for (const char* campo : {"3", "1", "1"}) {
    Type(campo, back.WidgetOf(*P.Apres));
    Press(Qt::Key_Return, back.WidgetOf(*P.Apres));
  }
  ASSERT_TRUE(P.Apres->BbtnOK1->Focused());
  EXPECT_GT(marca(*P.Apres, *P.Apres->BbtnOK1, "dimensoes_foco_ok.png"), 0.3);

  ChooseFromMenuBar(P.Form_Inicial->Multicriterio1, P.Form_Inicial->Borda1);
  WaitUntilActive(back.WidgetOf(*P.Form_Multi));
  ASSERT_TRUE(P.Form_Multi->Btn_OK->Focused());
  EXPECT_GT(marca(*P.Form_Multi, *P.Form_Multi->Btn_OK, "multi_foco_ok.png"), 0.3);
  EXPECT_LT(marca(*P.Form_Multi, *P.Form_Multi->Btn_Cancelar, "multi_foco_ok.png"), 0.1);
}

}  // namespace
}  // namespace korv::qt::testing
