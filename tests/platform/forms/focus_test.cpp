// The focus: each form's focused control, the failure "Cannot focus a disabled
// or invisible window", the first control in tab order, Tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// Checks where the focus goes on a small dialog and when a control refuses it. Code moves the
// focus with SetFocus, which throws this text if the control or something above it is hidden or
// disabled, or if the control cannot take focus at all. Keys sent to a form go to its focused
// control, so focus set in one handler decides where the next key lands. Each form remembers its
// own focused control, even while hidden.
constexpr const char* kCannotFocus = "Cannot focus a disabled or invisible window";

// A dialog: a group box holding two fields, and a button outside it.
class Dialog : public Form {
 public:
  explicit Dialog(Application& app) : Form(app) {
    // With no TabOrder set, creation order decides: First, then Second, both inside the box, then
    // Ok.
    Box = new GroupBox(this);
    First = new MaskEdit(Box);
    Second = new Edit(Box);
    Ok = new BitBtn(this);
    Caption = new Label(this);
  }
  GroupBox* Box;
  MaskEdit* First;
  Edit* Second;
  BitBtn* Ok;
  Label* Caption;
};

class Focus : public ::testing::Test {
 protected:
  Application app;
  Dialog* dialog = app.CreateForm<Dialog>();
};

TEST_F(Focus, FocusingFailsOnAHiddenFormAndOnHiddenOrDisabledControls) {
  struct Case {
    const char* what;
    std::function<void(Dialog&)> arrange;
    std::function<Control*(Dialog&)> target;
  };
  const Case cases[] = {
      {"hidden form", [](Dialog& d) { d.Hide(); }, [](Dialog& d) { return d.First; }},
      {"invisible control", [](Dialog& d) { d.Second->Hide(); },
       [](Dialog& d) { return d.Second; }},
      {"disabled control", [](Dialog& d) { d.Second->SetEnabled(false); },
       [](Dialog& d) { return d.Second; }},
      {"invisible parent", [](Dialog& d) { d.Box->Hide(); }, [](Dialog& d) { return d.First; }},
      {"disabled parent", [](Dialog& d) { d.Box->SetEnabled(false); },
       [](Dialog& d) { return d.First; }},
      {"disabled form", [](Dialog& d) { d.SetEnabled(false); }, [](Dialog& d) { return d.Second; }},
      {"a label", [](Dialog&) {}, [](Dialog& d) { return d.Caption; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new dialog for every row, so that what one row hides or disables cannot affect the next.
    auto* d = app.CreateForm<Dialog>();
    d->Show();
    // Gives the focus a known place before the arrangement, so that the target does not hold it
    // already.
    d->Ok->SetFocus();
    c.arrange(*d);
    try {
      c.target(*d)->SetFocus();
      // Reached only if SetFocus returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const rtl::EInvalidOperation& error) {
      EXPECT_STREQ(error.what(), kCannotFocus);
    }
    EXPECT_NE(d->ActiveControl(), c.target(*d));  // the focus stays where it was
  }
}

TEST_F(Focus, EachFormKeepsItsFocusedControl) {
  auto* other = app.CreateForm<Dialog>();
  dialog->Show();
  other->Show();
  dialog->Second->SetFocus();
  other->Ok->SetFocus();
  EXPECT_TRUE(dialog->Second->Focused());
  EXPECT_TRUE(other->Ok->Focused());
  dialog->Hide();
  EXPECT_EQ(dialog->ActiveControl(), dialog->Second);  // kept while hidden
  // Focused also needs a visible form, whereas ActiveControl is the form's memory; showing the
  // form again makes the two agree.
  EXPECT_FALSE(dialog->Second->Focused());
  dialog->Show();
  EXPECT_TRUE(dialog->Second->Focused());
}

TEST_F(Focus, ShowingFocusesTheFirstControlInTabOrderUnlessTheShowHandlerDid) {
  // Puts the button ahead of the box; otherwise First would be the control focused on showing.
  dialog->Ok->TabOrder = 0;
  dialog->Box->TabOrder = 1;
  dialog->Show();
  EXPECT_TRUE(dialog->Ok->Focused());
  auto* other = app.CreateForm<Dialog>();
  other->OnShow = [other](Object*) { other->Second->SetFocus(); };
  other->Show();
  EXPECT_TRUE(other->Second->Focused());
}

TEST_F(Focus, HidingTheFocusedControlTakesTheFocusAway) {
  dialog->Show();
  dialog->First->SetFocus();
  // Hides the parent, not the field itself. Unlike hiding the whole form, this clears the form's
  // focused control.
  dialog->Box->Hide();
  EXPECT_EQ(dialog->ActiveControl(), nullptr);
}

TEST_F(Focus, TabMovesToTheNextControlInTabOrder) {
  dialog->Show();
  dialog->First->SetFocus();
  dialog->Second->SetEnabled(false);  // skipped
  EXPECT_TRUE(dialog->First->UserPressKey(keys::Tab));
  EXPECT_TRUE(dialog->Ok->Focused());
  dialog->UserPressKey(keys::Tab);  // wraps round
  EXPECT_TRUE(dialog->First->Focused());
}

// The failure in a handler reaches the default handler after what ran before it.
TEST_F(Focus, AFocusFailureInAHandlerIsShownByTheDefaultHandler) {
  app.SetTitle("KORVv3.0");
  auto* options = app.CreateForm<Dialog>();  // hidden, like an options window
  auto* group = new RadioGroup(dialog);
  group->Items.Assign({"Região de Segurança", "Virtuais"});
  // Selected before OnClick is assigned, because setting another item from code would run the
  // handler.
  group->SetItemIndex(1);
  bool shownAgain = false;
  group->OnClick = [&](Object*) {
    options->First->SetVisible(true);
    shownAgain = options->First->Visible();
    options->First->SetFocus();  // the options window is hidden
  };
  dialog->Show();
  EXPECT_TRUE(group->UserSelect(0));
  EXPECT_TRUE(shownAgain);
  // The error does not undo the selection, which was made before the handler ran.
  EXPECT_EQ(group->ItemIndex(), 0);
  const auto& messages = app.Headless().Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Text, std::string(kCannotFocus) + ".");
  EXPECT_EQ(messages[0].Caption, "KORVv3.0");
  EXPECT_EQ(messages[0].Icon, MsgIcon::Stop);
}

TEST_F(Focus, EnterInAFieldClicksTheDefaultButtonAndEscapeTheCancelButton) {
  auto* cancel = new BitBtn(dialog);
  cancel->SetKind(bkCancel);
  dialog->Ok->SetKind(bkOK);
  // SetKind supplies a caption of its own, as the "Cancel" checked at the end shows, so this
  // caption has to be set after it.
  dialog->Ok->SetCaption("&Calcular");
  int ok = 0;
  int cancelled = 0;
  // The variable does not get in the way of keys::Enter, since a name before "::" is looked up
  // only among scopes.
  int keys = 0;
  dialog->Ok->OnClick = [&](Object*) { ++ok; };
  cancel->OnClick = [&](Object*) { ++cancelled; };
  dialog->Second->OnKeyPress = [&](Object*, char&) { ++keys; };
  dialog->Show();
  dialog->Second->UserPressKey(keys::Enter);
  dialog->Second->UserPressKey(keys::Escape);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(keys, 0);  // the buttons took the keys
  // The letter comes from the "&" in "&Calcular", and its case does not matter. The other button's
  // caption has no "&", so it does not compete for the key.
  EXPECT_TRUE(dialog->UserPressAccelerator('C'));
  EXPECT_EQ(ok, 2);
  EXPECT_EQ(cancel->Caption(), "Cancel");
}

TEST_F(Focus, KeysSentToTheFormFollowTheFocus) {
  auto* next = dialog->First;
  dialog->Second->OnKeyPress = [next](Object*, char& key) {
    if (key == keys::Enter) next->SetFocus();
  };
  dialog->First->SetEditMask("999;1; ");
  dialog->Show();
  dialog->Second->SetFocus();
  // The letters land in Second, the Enter runs its handler and moves the focus, and the digits
  // then land in First. The mask has three places, so "42" reads back with a blank in the third.
  EXPECT_TRUE(dialog->UserTypeText("ab\r42"));
  EXPECT_EQ(dialog->Second->Text(), "ab");
  EXPECT_EQ(dialog->First->Text(), "42 ");
}

}  // namespace
}  // namespace korv::forms
