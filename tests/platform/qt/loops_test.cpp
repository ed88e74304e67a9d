// The loops of the Qt back end: timers fire from Qt's event loop, modal
// showing waits in a loop of its own, posted calls and released forms run
// after the message, and nothing but painting happens inside PaintNow.
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <functional>

#include "platform/forms/forms.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

class LoopTest : public QtTest {
 protected:
  LoopTest() : main(app->CreateForm<forms::Form>()) { main->SetBounds(0, 0, 300, 200); }
  forms::Form* main;
};

TEST_F(LoopTest, TimersFireFromQtsEventLoopUntilTheProgramEnds) {
  auto* timer = new forms::Timer(main);
  timer->SetInterval(20);
  int fired = 0;
  timer->OnTimer = [&](forms::Object*) {
    if (++fired == 3) app->Terminate();
  };
  app->Run();
  EXPECT_EQ(fired, 3);
  EXPECT_TRUE(main->Visible());  // Run showed the main form
}

TEST_F(LoopTest, ClosingTheMainFormFromItsTitleBarEndsTheLoop) {
  int closes = 0;
  main->OnClose = [&closes](forms::Object*, forms::CloseAction&) { ++closes; };
  QTimer::singleShot(20, [this] { back.WidgetOf(*main)->windowHandle()->close(); });
  app->Run();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(app->Terminated());
}

TEST_F(LoopTest, AModalFormWaitsForItsResultAndOtherFormsTakeNoInput) {
  auto* mainButton = new forms::BitBtn(main);
  int mainClicks = 0;
  mainButton->OnClick = [&mainClicks](forms::Object*) { ++mainClicks; };
  main->Show();
  auto* box = app->NewForm<forms::Form>();
  box->SetBounds(0, 0, 200, 120);
  auto* ok = new forms::BitBtn(box);
  ok->SetCaption("&OK");
  ok->ModalResult = forms::mrOk;
  bool mainRefused = false;
  AnswerNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, back.WidgetOf(*box));
    mainRefused = !mainButton->UserClick();
    QTest::mouseClick(back.WidgetOf(*ok), Qt::LeftButton);
  });
  EXPECT_EQ(box->ShowModal(), forms::mrOk);
  EXPECT_TRUE(mainRefused);
  EXPECT_EQ(mainClicks, 0);
  EXPECT_FALSE(back.WidgetOf(*box)->isVisible());
}

TEST_F(LoopTest, AReleasedFormGoesWithItsWidgetsAfterTheMessage) {
  auto* splash = app->NewForm<forms::Form>();
  auto* edit = new forms::Edit(splash);
  splash->Show();
  QPointer<QWidget> window = back.WidgetOf(*splash);
  QPointer<QWidget> field = back.WidgetOf(*edit);
  ASSERT_TRUE(window && field);
  splash->Release();
  EXPECT_EQ(app->Forms().size(), 2u);  // still there until the message is done
  app->ProcessMessages();
  EXPECT_EQ(app->Forms().size(), 1u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(field.isNull());
}

TEST_F(LoopTest, PaintingNowRunsNoTimerAndNoPostedCall) {
  auto* timer = new forms::Timer(main);
  timer->SetInterval(1);
  int fired = 0;
  timer->OnTimer = [&fired](forms::Object*) { ++fired; };
  int posted = 0;
  back.Post([&posted] { ++posted; });
  main->Show();
  QTest::qSleep(20);  // the timer is overdue
  main->Update();
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(posted, 0);
  app->ProcessMessages();
  QTest::qWait(10);
  app->ProcessMessages();
  EXPECT_GE(fired, 1);
  EXPECT_EQ(posted, 1);
}

// A window shown and painted at once (the splash, before the start-up's wait,
// in which no message is handled) is on the screen with its picture when
// Update returns: exposed, and painted after it was exposed.
TEST_F(LoopTest, PaintingNowLeavesTheShownWindowExposedAndPainted) {
  auto* label = new forms::Label(main);
  label->SetCaption("KORV v3.0- Zebrin v3.0");
  label->SetBounds(10, 10, 200, 30);
  main->Show();
  QWidget* window = back.WidgetOf(*main);
  ASSERT_NE(window, nullptr);
  bool exposedAtPaint = false;
  int paints = 0;
  struct Watch : QObject {
    std::function<void()> onPaint;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) onPaint();
      return false;
    }
  } watch;
  watch.onPaint = [&] {
    ++paints;
    exposedAtPaint = window->windowHandle() && window->windowHandle()->isExposed();
  };
  window->installEventFilter(&watch);
  main->Update();
  window->removeEventFilter(&watch);
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_TRUE(window->windowHandle()->isExposed());
  EXPECT_GE(paints, 1);
  EXPECT_TRUE(exposedAtPaint);
  const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
  ASSERT_FALSE(shown.isNull());
  bool drawn = false;
  for (int y = 0; y < shown.height() && !drawn; y += 2) {
    for (int x = 0; x < shown.width() && !drawn; x += 2) drawn = qGray(shown.pixel(x, y)) < 100;
  }
  EXPECT_TRUE(drawn) << "the label's text is on the screen";
}

}  // namespace
}  // namespace korv::qt::testing
