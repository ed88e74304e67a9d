// Timers fire only while messages are processed, by the test's clock; a splash
// closed and freed by its own timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

bool Alive(const Application& app, const Form* form) {
  const auto& forms = app.Forms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// A splash: its 2500 ms timer runs from its creation and closes and frees it.
class Splash : public Form {
 public:
  explicit Splash(Application& app) : Form(app) {
    Timer1 = new Timer(this);
    Timer1->SetInterval(2500);
    Timer1->OnTimer = [this](Object*) {
      Close();
      Release();
    };
  }
  Timer* Timer1;
};

class Timers : public ::testing::Test {
 protected:
  Application app;
  HeadlessBackEnd& clock = app.Headless();
  Form* main = app.CreateForm<Form>();
};

TEST_F(Timers, FireOnlyWhileMessagesAreProcessed) {
  auto* timer = new Timer(main);
  timer->SetInterval(100);
  int fired = 0;
  timer->OnTimer = [&fired](Object*) { ++fired; };
  clock.AdvanceClock(99);
  app.ProcessMessages();
  EXPECT_EQ(fired, 0);
  clock.AdvanceClock(1000);  // ten intervals pass while no message is processed
  EXPECT_EQ(fired, 0);
  app.ProcessMessages();
  EXPECT_EQ(fired, 1);  // an overdue timer fires once
  clock.AdvanceClock(100);
  app.ProcessMessages();
  EXPECT_EQ(fired, 2);
}

TEST_F(Timers, EnablingAnEnabledTimerChangesNothingAndANewIntervalRestartsTheCount) {
  auto* timer = new Timer(main);
  timer->SetInterval(2500);
  int fired = 0;
  timer->OnTimer = [&fired](Object*) { ++fired; };
  clock.AdvanceClock(2000);
  timer->SetEnabled(true);  // already enabled: still due at 2500
  clock.AdvanceClock(500);
  app.ProcessMessages();
  EXPECT_EQ(fired, 1);
  clock.AdvanceClock(2000);
  timer->SetInterval(1000);  // counts again from now
  clock.AdvanceClock(999);
  app.ProcessMessages();
  EXPECT_EQ(fired, 1);
  timer->SetEnabled(false);
  clock.AdvanceClock(5000);
  app.ProcessMessages();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(clock.NextTimerDue().has_value());
}

TEST_F(Timers, ASplashClosesAndFreesItselfWhenItsTimerFires) {
  auto* shown = app.NewForm<Splash>();
  auto* hidden = app.NewForm<Splash>();  // never shown: closing it shows nothing
  shown->FormStyle = fsStayOnTop;
  shown->Show();
  clock.AdvanceClock(2499);
  app.ProcessMessages();
  EXPECT_TRUE(Alive(app, shown));
  clock.AdvanceClock(1);
  app.ProcessMessages();
  EXPECT_FALSE(Alive(app, shown));
  EXPECT_FALSE(Alive(app, hidden));
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main}));
}

TEST_F(Timers, AnOverdueSplashClosesAsSoonAsTheEventLoopRuns) {
  auto* splash = app.NewForm<Splash>();
  splash->Show();
  clock.AdvanceClock(4000);  // the start-up took longer than 2500 ms
  EXPECT_TRUE(Alive(app, splash));
  app.Run();  // returns once only the user could act
  EXPECT_FALSE(Alive(app, splash));
  EXPECT_TRUE(main->Visible());  // Run shows the main form
  EXPECT_EQ(clock.NowMs(), 4000);
}

TEST_F(Timers, TheEventLoopWaitsForTimersButNotForEver) {
  auto* splash = app.NewForm<Splash>();
  app.Run();
  EXPECT_FALSE(Alive(app, splash));
  EXPECT_EQ(clock.NowMs(), 2500);
  auto* ticking = new Timer(main);  // a timer that never stops
  int fired = 0;
  ticking->OnTimer = [&fired](Object*) { ++fired; };
  app.Run();
  EXPECT_EQ(fired, 60);  // the headless loop gives up after RunHorizonMs
}

TEST_F(Timers, AnErrorInATimerHandlerGoesToTheDefaultHandler) {
  auto* timer = new Timer(main);
  timer->OnTimer = [timer](Object*) {
    timer->SetEnabled(false);
    throw rtl::EOverflow("Floating point overflow");
  };
  clock.AdvanceClock(1000);
  app.ProcessMessages();
  ASSERT_EQ(clock.Messages().size(), 1u);
  EXPECT_EQ(clock.Messages()[0].Text, "Floating point overflow.");
}

TEST_F(Timers, TerminateEndsTheEventLoop) {
  auto* timer = new Timer(main);
  timer->SetInterval(10);
  int fired = 0;
  timer->OnTimer = [&](Object*) {
    if (++fired == 3) app.Terminate();
  };
  app.Run();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace korv::forms
