// Modal showing: a loop of its own, no input to other forms meanwhile, the
// result of the button or of the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// An about box: one button that closes it.
class About : public Form {
 public:
  // The handler leaves the close action at its default, which hides the form without freeing it,
  // so each test deletes its about box. closes is held by reference and must outlive the form.
  About(Application& app, int& closes) : Form(app) {
    SetCaption("Sobre este programa");
    Ok = new BitBtn(this);
    Ok->SetCaption("&Ok ");
    Ok->OnClick = [this](Object*) { Close(); };
    OnClose = [&closes](Object*, CloseAction&) { ++closes; };
  }
  BitBtn* Ok;
};

class Modal : public ::testing::Test {
 protected:
  Modal() {
    main->Show();
    other = new BitBtn(main);
    other->OnClick = [this](Object*) { ++otherClicks; };
    menuItem = (new MainMenu(main))->Add("Sobre");
  }
  Application app;
  // Refers into app and so must be declared after it.
  HeadlessBackEnd& headless = app.Headless();
  Form* main = app.CreateForm<Form>();
  BitBtn* other;
  MenuItem* menuItem;
  int otherClicks = 0;
  int closes = 0;
};

TEST_F(Modal, RunsUntilTheFormIsClosedAndOtherFormsTakeNoInputMeanwhile) {
  bool otherRefused = false;
  bool menuRefused = false;
  // Plays the user: the modal loop calls it with the form being shown. ShowModal does not return
  // until something ends the loop, so the click on Ok has to come from in here. The cast is valid
  // because About is the only form shown modally in this test.
  headless.OnModalIdle = [&](Form& form) {
    EXPECT_EQ(app.ModalForm(), &form);
    otherRefused = !other->UserClick();
    menuRefused = !menuItem->UserChoose();
    static_cast<About&>(form).Ok->UserClick();
  };
  auto* about = app.NewForm<About>(closes);
  EXPECT_EQ(about->ShowModal(), mrCancel);  // Close ends it with mrCancel
  EXPECT_TRUE(otherRefused);
  EXPECT_TRUE(menuRefused);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(about->Visible());
  EXPECT_EQ(app.ModalForm(), nullptr);
  EXPECT_TRUE(other->UserClick());  // input is back
  EXPECT_EQ(otherClicks, 1);
  delete about;
}

TEST_F(Modal, AButtonWithAModalResultEndsTheShowingWithIt) {
  auto* about = app.NewForm<About>(closes);
  about->Ok->ModalResult = mrOk;
  // Without its handler the button no longer calls Close, so mrOk can only come from ModalResult.
  // The close handler still runs once.
  about->Ok->OnClick = nullptr;
  headless.OnModalIdle = [about](Form&) { about->Ok->UserClick(); };
  EXPECT_EQ(about->ShowModal(), mrOk);
  EXPECT_EQ(closes, 1);
  delete about;
}

// No OnModalIdle is set, so the headless back end closes the form itself and the loop cannot hang.
TEST_F(Modal, WithNobodyToAnswerTheFormIsClosedAsFromItsTitleBar) {
  auto* about = app.NewForm<About>(closes);
  EXPECT_EQ(about->ShowModal(), mrCancel);
  EXPECT_EQ(closes, 1);
  delete about;
}

TEST_F(Modal, ACloseHandlerThatRefusesKeepsTheModalLoopGoing) {
  auto* about = app.NewForm<About>(closes);
  // Replaces the counting handler from the constructor. The first close makes closes 1 and is
  // refused, the loop goes round, and the second makes it 2 and is let through.
  about->OnClose = [this](Object*, CloseAction& action) {
    if (++closes == 1) action = caNone;
  };
  EXPECT_EQ(about->ShowModal(), mrCancel);
  EXPECT_EQ(closes, 2);
  delete about;
}

TEST_F(Modal, EachAboutBoxIsNewAndTheProgramWaitsInTheFirstUntilItCloses) {
  std::vector<std::string> log;
  // ShowModal blocks inside the handler, so "closed" is logged before UserChoose returns. The
  // handler deletes its own box, which leaves only main in the list.
  menuItem->OnClick = [&](Object*) {
    auto* about = app.NewForm<About>(closes);
    log.push_back("open");
    about->ShowModal();
    log.push_back("closed");
    delete about;
  };
  EXPECT_TRUE(menuItem->UserChoose());
  EXPECT_TRUE(menuItem->UserChoose());
  EXPECT_EQ(log, (std::vector<std::string>{"open", "closed", "open", "closed"}));
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main}));
}

TEST_F(Modal, TimersFireInTheModalLoop) {
  auto* timer = new Timer(main);
  int fired = 0;
  timer->OnTimer = [&fired](Object*) { ++fired; };
  // The test never calls ProcessMessages, so the one tick expected has to have run by the time
  // ShowModal returns.
  headless.AdvanceClock(1000);
  auto* about = app.NewForm<About>(closes);
  about->ShowModal();
  EXPECT_EQ(fired, 1);
  delete about;
}

// A release waits for the handler that asked for it, not just for the next round of messages.
// Otherwise the about box's loop would delete data, and the button whose click is still running,
// before SetCaption.
TEST_F(Modal, AFormReleasedByAHandlerOutlivesAModalLoopThatHandlerStarts) {
  auto* data = app.CreateForm<Form>();
  data->OnClose = [](Object*, CloseAction& action) { action = caFree; };
  data->Show();
  auto* button = new BitBtn(data);
  bool stillThere = false;
  button->OnClick = [&](Object*) {
    data->Close();  // frees the window once the click is done
    auto* about = app.NewForm<About>(closes);
    about->ShowModal();  // its loop processes messages
    delete about;
    stillThere = std::find(app.Forms().begin(), app.Forms().end(), data) != app.Forms().end();
    data->SetCaption("still usable");
  };
  EXPECT_TRUE(button->UserClick());
  EXPECT_TRUE(stillThere);
  // The click is over, so this call deletes the form; data and button must not be used after it.
  app.ProcessMessages();
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main}));
}

// The form must be hidden when ShowModal is called. The call throws instead of turning an open
// window modal.
TEST_F(Modal, AVisibleFormCannotBeShownModally) {
  auto* about = app.NewForm<About>(closes);
  about->Show();
  try {
    about->ShowModal();
    ADD_FAILURE() << "no error";
  } catch (const rtl::EInvalidOperation& error) {
    EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
  }
  delete about;
}

TEST_F(Modal, TerminatingTheApplicationEndsTheModalShowing) {
  auto* about = app.NewForm<About>(closes);
  // Ends the loop without a button or a Close call; the form is still hidden and the result is
  // mrCancel.
  headless.OnModalIdle = [this](Form&) { app.Terminate(); };
  EXPECT_EQ(about->ShowModal(), mrCancel);
  EXPECT_FALSE(about->Visible());
  delete about;
}

TEST_F(Modal, AnErrorInTheShowHandlerLeavesNoModalStateBehind) {
  auto* about = app.NewForm<About>(closes);
  about->OnShow = [](Object*) { throw rtl::Exception("boom"); };
  // Here the exception reaches the caller of ShowModal. The modal state has to be undone on the
  // way out, or the main form would go on refusing input, which the last click checks.
  EXPECT_THROW(about->ShowModal(), rtl::Exception);
  EXPECT_EQ(app.ModalForm(), nullptr);
  EXPECT_FALSE(about->Visible());
  EXPECT_TRUE(other->UserClick());
  delete about;
}

}  // namespace
}  // namespace korv::forms
