// The application: the default error handler, errors escaping user actions,
// message boxes and file dialogs with scripted answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// Drives an Application over its headless back end and checks the message boxes and file dialogs
// it records. A user action such as UserClick stops an error that leaves a handler and turns it
// into a Stop box, whereas Click hands the error on to its caller. Answers to boxes and dialogs
// are queued on the back end before the call that needs them and are used up in order; a box
// without one gets its default button, and a file dialog without one is cancelled. Tests that need
// an Application build their own, so no record or queued answer passes from one test to another.
TEST(DefaultHandler, AddsAFullStopWhenTheTextDoesNotEndInOne) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // The rows fix the rule by the last character: a closing bracket still gets a full stop, a text
  // that ends in one is left alone, and an empty text stays empty instead of becoming a lone ".".
  const Case cases[] = {
      {"Invalid numeric input", "Invalid numeric input."},
      {"File not found", "File not found."},
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
      {"'7 5' is not a valid integer value", "'7 5' is not a valid integer value."},
      {"Already a sentence.", "Already a sentence."},
      {"Ends in a bracket)", "Ends in a bracket)."},
      {"Número máximo", "Número máximo."},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(Application::ErrorBoxText(c.message), c.shown);
  }
}

TEST(DefaultHandler, ShowsAStopBoxTitledWithTheApplicationTitle) {
  Application app;
  app.SetTitle("KORVv3.0");
  app.HandleException(rtl::EZeroDivide("Floating point division by zero"));
  // An ASSERT, because the next line indexes the first record and must not run on an empty list.
  ASSERT_EQ(app.Headless().Messages().size(), 1u);
  const MessageRecord& box = app.Headless().Messages()[0];
  EXPECT_EQ(box.Text, "Floating point division by zero.");
  EXPECT_EQ(box.Caption, "KORVv3.0");
  EXPECT_EQ(box.Icon, MsgIcon::Stop);
  EXPECT_EQ(box.Buttons, (std::vector<ModalResult>{mrOk}));
}

// An error ends the action where it stands: handlers called by code let it
// through, the user-action entry point reports it, and the program goes on.
TEST(DefaultHandler, AnErrorEndsTheActionAndTheProgramGoesOn) {
  Application app;
  app.SetTitle("KORVv3.0");
  std::vector<std::string> log;
  auto* main = app.CreateForm<Form>();
  auto* results = app.CreateForm<Form>();
  // This handler throws two levels below the click: UserClick runs the button's OnClick, that
  // calls Show, and Show runs this.
  results->OnShow = [&](Object*) {
    log.push_back("show");
    throw rtl::EInOutError("Invalid numeric input", 106);
  };
  auto* button = new BitBtn(main);
  button->OnClick = [&](Object*) {
    log.push_back("before");
    results->Show();
    log.push_back("after");  // never reached
  };
  main->Show();
  // The click counts as delivered even though its handler ended in an error, so the result is true
  // both times.
  EXPECT_TRUE(button->UserClick());
  EXPECT_EQ(log, (std::vector<std::string>{"before", "show"}));
  EXPECT_TRUE(results->Visible());  // what happened before the error stays
  ASSERT_EQ(app.Headless().Messages().size(), 1u);
  EXPECT_EQ(app.Headless().Messages()[0].Text, "Invalid numeric input.");
  EXPECT_TRUE(button->UserClick());                 // the program goes on
  EXPECT_EQ(app.Headless().Messages().size(), 1u);  // visible already: OnShow does not run
  // Over both clicks the log reads before, show, before, after.
  EXPECT_EQ(log.back(), "after");
}

TEST(DefaultHandler, CodeCallingAHandlerDirectlyGetsTheError) {
  Application app;
  auto* form = app.CreateForm<Form>();
  auto* button = new BitBtn(form);
  button->OnClick = [](Object*) { throw rtl::EIntOverflow("Integer overflow"); };
  // The error arrives with its own type and leaves no box behind; reporting belongs to the
  // user-action entry point, not to Click.
  EXPECT_THROW(button->Click(), rtl::EIntOverflow);
  EXPECT_TRUE(app.Headless().Messages().empty());
}

TEST(DefaultHandler, DisabledAndHiddenControlsIgnoreUserActions) {
  Application app;
  auto* form = app.CreateForm<Form>();
  auto* panel = new Panel(form);
  auto* button = new BitBtn(panel);
  int clicks = 0;
  button->OnClick = [&clicks](Object*) { ++clicks; };
  EXPECT_FALSE(button->UserClick());  // the form is hidden
  form->Show();
  button->SetEnabled(false);
  EXPECT_FALSE(button->UserClick());
  button->SetEnabled(true);
  // Only the panel is disabled here while the button's own setting is on, so the refusal comes
  // from the parent.
  panel->SetEnabled(false);
  EXPECT_FALSE(button->UserPressKey(' '));
  panel->SetEnabled(true);
  EXPECT_TRUE(button->UserClick());
  EXPECT_TRUE(button->UserPressKey(' '));
  // Three of the five attempts were refused; the plain click and the space bar each ran OnClick,
  // which makes 2.
  EXPECT_EQ(clicks, 2);
}

TEST(MessageBoxes, AreRecordedInOrderAndAnsweredFromTheScript) {
  Application app;
  app.SetTitle("KORVv3.0");
  auto& headless = app.Headless();
  headless.ScriptAnswer(mrNo);
  app.ShowMessage("Número máximo de 150 DMUs");
  // The queue is empty by now, so the default button answers: Yes as the first button here, and
  // Cancel two calls below, where MB_DEFBUTTON2 moves the default to the second.
  EXPECT_EQ(app.MessageBox("Sobrescrever?", "Salvar", MB_YESNO | MB_ICONQUESTION), mrYes);
  EXPECT_EQ(app.MessageDlg("Indique número de Alternativas", mtError, mbOK), mrOk);
  EXPECT_EQ(app.MessageBox("Again?", "x", MB_OKCANCEL | MB_DEFBUTTON2), mrCancel);
  const auto& boxes = headless.Messages();
  ASSERT_EQ(boxes.size(), 4u);
  // The scripted "No" went to the first box, an OK-only box: the test's choice.
  EXPECT_EQ(boxes[0].Text, "Número máximo de 150 DMUs");
  EXPECT_EQ(boxes[0].Caption, "KORVv3.0");
  EXPECT_EQ(boxes[0].Icon, MsgIcon::None);
  EXPECT_EQ(boxes[0].Answer, mrNo);
  EXPECT_EQ(boxes[1].Buttons, (std::vector<ModalResult>{mrYes, mrNo}));
  EXPECT_EQ(boxes[1].Icon, MsgIcon::Question);
  // MessageDlg takes its caption from the dialog type, unlike ShowMessage, which uses the
  // application title.
  EXPECT_EQ(boxes[2].Caption, "Error");
  EXPECT_EQ(boxes[2].Icon, MsgIcon::Stop);
  EXPECT_EQ(boxes[2].Buttons, (std::vector<ModalResult>{mrOk}));
  headless.ClearMessages();
  EXPECT_TRUE(headless.Messages().empty());
}

TEST(FileDialogs, AnswerFromTheScriptAndCancelWithout) {
  Application app;
  auto* form = app.CreateForm<Form>();
  auto* open = new OpenDialog(form);
  open->DefaultExt = "txt";
  open->Filter = "Arquivos de texto|*.txt";
  auto* save = new SaveDialog(form);
  save->Filter = "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
  save->Options = ofOverwritePrompt | ofEnableSizing;
  save->FileName = "*.txt";
  auto& headless = app.Headless();
  headless.ScriptFileDialog("/dados/exemplo");
  // The second argument is the filter the user picks; it comes back in FilterIndex.
  headless.ScriptFileDialog("/dados/res1.xls", 2);
  EXPECT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName, "/dados/exemplo.txt");  // the default extension added
  EXPECT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName, "/dados/res1.xls");
  EXPECT_EQ(save->FilterIndex, 2);
  EXPECT_FALSE(open->Execute());  // nothing scripted: cancelled
  // A cancelled dialog leaves FileName as the previous answer set it.
  EXPECT_EQ(open->FileName, "/dados/exemplo.txt");
  const auto& shown = headless.FileDialogs();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_FALSE(shown[0].Save);
  EXPECT_TRUE(shown[1].Save);
  // The record holds the name the dialog opened with, not the answer that replaced it in
  // save->FileName.
  EXPECT_EQ(shown[1].FileName, "*.txt");
  EXPECT_EQ(shown[1].Options, ofOverwritePrompt | ofEnableSizing);
  EXPECT_FALSE(shown[2].Answer.has_value());
}

TEST(FileDialogs, FiltersAndDefaultExtensions) {
  // Labels and patterns alternate between the bars, and a semicolon splits several patterns under
  // one label.
  EXPECT_EQ(ParseFilter("Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*"),
            (std::vector<FileFilter>{{"Documentos de texto", {"*.txt"}},
                                     {"Arquivo de Excell", {"*.xls"}},
                                     {"Todos os arquivos", {"*.*"}}}));
  EXPECT_EQ(ParseFilter("Dados|*.txt;*.dat"),
            (std::vector<FileFilter>{{"Dados", {"*.txt", "*.dat"}}}));
  EXPECT_TRUE(ParseFilter("").empty());
  EXPECT_EQ(WithDefaultExt("a/b", "txt"), "a/b.txt");
  // The dot belongs to the directory, so the file still counts as having no extension.
  EXPECT_EQ(WithDefaultExt("a.d/b", "txt"), "a.d/b.txt");
  EXPECT_EQ(WithDefaultExt("a/b.xls", "txt"), "a/b.xls");
  EXPECT_EQ(WithDefaultExt("a/b", ""), "a/b");
}

}  // namespace
}  // namespace korv::forms
