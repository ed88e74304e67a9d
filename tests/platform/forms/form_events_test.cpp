// The window-event rules: showing, hiding and closing forms, creation order,
// the main form, and forms that free themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// A form that writes what runs into a shared log.
class LoggingForm : public Form {
 public:
  // The handlers run after this constructor has returned, so they copy name and action and hold
  // only the log by reference.
  LoggingForm(Application& app, std::vector<std::string>& log, std::string name,
              CloseAction action = caHide)
      : Form(app) {
    Name = name;
    OnCreate = [&log, name](Object*) { log.push_back(name + ".create"); };
    OnShow = [&log, name](Object*) { log.push_back(name + ".show"); };
    OnClose = [&log, name, action](Object*, CloseAction& a) {
      log.push_back(name + ".close");
      a = action;
    };
  }
};

class FormEvents : public ::testing::Test {
 protected:
  Application app;
  std::vector<std::string> log;
  // Declared last because its initializer uses app and log. CreateForm runs OnCreate, so each test
  // starts with main.create already logged and with main as the main form.
  LoggingForm* main = app.CreateForm<LoggingForm>(log, "main");
};

TEST_F(FormEvents, ShowRunsTheShowHandlerOnlyWhenTheFormWasHidden) {
  auto* form = app.CreateForm<LoggingForm>(log, "f");
  log.clear();
  form->Show();
  form->Show();  // already visible: nothing
  EXPECT_TRUE(form->Visible());
  form->Hide();  // hiding runs nothing
  EXPECT_FALSE(form->Visible());
  form->SetVisible(true);
  EXPECT_EQ(log, (std::vector<std::string>{"f.show", "f.show"}));
}

TEST_F(FormEvents, CloseRunsTheCloseHandlerAlsoWhenHidden) {
  auto* form = app.CreateForm<LoggingForm>(log, "f");
  log.clear();
  form->Close();  // hidden all along
  form->Show();
  form->Close();
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"f.close", "f.show", "f.close"}));
}

TEST_F(FormEvents, TheCloseActionDecidesWhatClosingDoes) {
  struct Case {
    CloseAction action;
    bool visibleAfter;
    bool aliveAfterMessages;
  };
  // caFree hides the form at once, like caHide, but also marks it for deletion; caNone and
  // caMinimize both leave Visible() true.
  const Case cases[] = {{caHide, false, true},
                        {caNone, true, true},
                        {caFree, false, false},
                        {caMinimize, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    auto* form = app.CreateForm<LoggingForm>(log, "f", c.action);
    form->Show();
    form->Close();
    EXPECT_EQ(form->Visible(), c.visibleAfter);
    EXPECT_EQ(form->Releasing(), c.action == caFree);
    app.ProcessMessages();
    auto& forms = app.Forms();
    // After a caFree close the form is gone by now, so the pointer is only compared with the
    // listed addresses and never dereferenced.
    bool alive = std::find(forms.begin(), forms.end(), form) != forms.end();
    EXPECT_EQ(alive, c.aliveAfterMessages);
    // Forms that survive are deleted so that the next case starts with the main form alone.
    if (alive) delete form;
  }
}

TEST_F(FormEvents, CloseQueryCanRefuseTheClose) {
  auto* form = app.CreateForm<LoggingForm>(log, "f");
  form->Show();
  // Cleared after Show, so an empty log at the end proves that OnClose did not run once
  // OnCloseQuery had refused.
  log.clear();
  form->OnCloseQuery = [](Object*, bool& canClose) { canClose = false; };
  form->Close();
  EXPECT_TRUE(form->Visible());
  EXPECT_TRUE(log.empty());
}

TEST_F(FormEvents, AFormFreedByItsOwnCloseHandlerLivesUntilTheHandlerIsDone) {
  auto* form = app.CreateForm<LoggingForm>(log, "f", caFree);
  form->Show();
  auto* button = new BitBtn(form);
  bool ranAfterClose = false;
  button->OnClick = [&](Object*) {
    // Close is called from the click handler of a button that the form owns. Deleting the form
    // here would also destroy the button and the running lambda with its captures, so caFree only
    // marks the form and ProcessMessages deletes it.
    form->Close();
    ranAfterClose = form->Caption().empty();  // the form is still there
  };
  EXPECT_TRUE(button->UserClick());
  EXPECT_TRUE(ranAfterClose);
  EXPECT_EQ(app.Forms().size(), 2u);
  app.ProcessMessages();
  EXPECT_EQ(app.Forms().size(), 1u);
}

TEST_F(FormEvents, ClosingTheMainFormEndsTheProgram) {
  // main closes with caHide, the default, so it is being the main form that ends the program, not
  // the close action.
  main->Show();
  main->Close();
  EXPECT_TRUE(app.Terminated());
  EXPECT_EQ(log.back(), "main.close");
}

TEST_F(FormEvents, FormsAreKeptInCreationOrderAndTheFirstIsTheMainForm) {
  auto* second = app.CreateForm<LoggingForm>(log, "second");
  // NewForm adds to the same list as CreateForm, so extra takes its place between second and
  // third.
  auto* extra = app.NewForm<LoggingForm>(log, "extra");
  auto* third = app.CreateForm<LoggingForm>(log, "third");
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main, second, extra, third}));
  EXPECT_EQ(app.MainForm(), main);
  delete second;
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main, extra, third}));
}

// A form whose constructor asks to be shown, as a window visible by design.
class VisibleByDesign : public Form {
 public:
  VisibleByDesign(Application& app, std::vector<std::string>& log) : Form(app) {
    // The showing is put off until OnCreate has run, which is why the log reads create.hidden and
    // then show.
    SetVisible(true);
    Group = new RadioGroup(this);
    Group->Items.Assign({"a", "b"});
    Group->OnClick = [&log](Object*) { log.push_back("group.click"); };
    // OnClick is already set at this point, so the missing group.click in the log shows that the
    // handler was held back, not absent.
    Group->SetItemIndex(1);  // design value: no handler
    OnCreate = [&log, this](Object*) {
      log.push_back(Visible() ? "create.visible" : "create.hidden");
    };
    OnShow = [&log](Object*) { log.push_back("show"); };
  }
  RadioGroup* Group;
};

TEST(FormCreation, OnCreateRunsBeforeTheFirstShowAndDesignValuesRunNoHandler) {
  Application app;
  std::vector<std::string> log;
  auto* form = app.CreateForm<VisibleByDesign>(log);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->Group->ItemIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"create.hidden", "show"}));
  EXPECT_EQ(app.MainForm(), form);
}

TEST(FormCreation, AFormMadeInTheMainFormsCreateHandlerIsNotTheMainForm) {
  Application app;
  Form* splash = nullptr;
  struct Main : Form {
    Main(Application& a, Form*& splash) : Form(a) {
      // OnCreate runs after the constructor has returned; both captures refer to the caller's
      // application and pointer, which are still there.
      OnCreate = [&a, &splash](Object*) {
        splash = a.NewForm<Form>();
        splash->FormStyle = fsStayOnTop;
        splash->Show();
      };
    }
  };
  auto* main = app.CreateForm<Main>(splash);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->Visible());
  // The splash was shown first, yet main was listed before its OnCreate ran and keeps the first
  // place.
  EXPECT_EQ(app.MainForm(), main);
  EXPECT_EQ(app.Forms(), (std::vector<Form*>{main, splash}));
}

TEST(FormCreation, AnErrorInTheCreateHandlerIsReportedAndCreationGoesOn) {
  Application app;
  app.SetTitle("KORVv3.0");
  struct Failing : Form {
    explicit Failing(Application& a) : Form(a) {
      SetVisible(true);
      // The exception does not leave CreateForm: it becomes one message, to which a full stop is
      // added, and the form is still shown.
      OnCreate = [](Object*) { throw rtl::EInOutError("File not found", 2); };
    }
  };
  auto* form = app.CreateForm<Failing>();
  EXPECT_TRUE(form->Visible());
  ASSERT_EQ(app.Headless().Messages().size(), 1u);
  EXPECT_EQ(app.Headless().Messages()[0].Text, "File not found.");
}

TEST(FormCreation, TheApplicationFreesItsFormsAndTheirControls) {
  auto app = std::make_unique<Application>();
  auto* form = app->CreateForm<Form>();
  auto* panel = new Panel(form);
  new Label(panel);
  new Timer(form);
  // The two are the panel and the timer; the label counts under the panel. Deleting the panel
  // leaves the timer, which is not among Controls().
  EXPECT_EQ(form->Components().size(), 2u);
  delete panel;  // a control deleted by code leaves its parent
  EXPECT_EQ(form->Components().size(), 1u);
  EXPECT_TRUE(form->Controls().empty());
  app.reset();  // the rest goes with the application (the sanitizer build checks)
}

}  // namespace
}  // namespace korv::forms
