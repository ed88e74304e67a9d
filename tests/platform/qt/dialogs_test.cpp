// Message boxes and file dialogs of the Qt back end, answered from the test
// as a person would answer them, return what the program expects.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include "platform/forms/forms.h"
#include "platform/qt/dialogs.h"
#include "platform/rtl/errors.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

// What the box looked like, and a click on the button with that text.
struct SeenBox {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

void AnswerBox(SeenBox& seen, const QString& button) {
  AnswerNextModal([&seen, button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text().remove('&');
    for (QAbstractButton* b : box->buttons()) {
      if (b->text().remove('&') == button) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    }
    ADD_FAILURE() << "no button " << button.toStdString();
  });
}

class BoxTest : public QtTest {};

TEST_F(BoxTest, AMessageBoxReturnsTheButtonChosen) {
  SeenBox seen;
  AnswerBox(seen, "No");
  const forms::ModalResult answer =
      app->MessageBox("Deseja salvar?", "KORVv3.0", forms::MB_YESNO | forms::MB_ICONQUESTION);
  EXPECT_EQ(answer, forms::mrNo);
  EXPECT_EQ(seen.caption, QStringLiteral("KORVv3.0"));
  EXPECT_EQ(seen.text, QStringLiteral("Deseja salvar?"));
  EXPECT_EQ(seen.icon, QMessageBox::Question);
  EXPECT_EQ(seen.buttons.size(), 2);
}

TEST_F(BoxTest, ASimpleMessageIsCaptionedWithTheTitleAndHasOneButton) {
  app->SetTitle("KORVv3.0");
  SeenBox seen;
  AnswerBox(seen, "OK");
  app->ShowMessage("Número máximo de 150 DMUs");
  EXPECT_EQ(seen.caption, QStringLiteral("KORVv3.0"));
  EXPECT_EQ(seen.text, QString::fromUtf8("Número máximo de 150 DMUs"));
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
  EXPECT_EQ(seen.buttons, QStringList{"OK"});
}

// A box with a short text is still wide enough for its whole title.
TEST_F(BoxTest, AShortMessageLeavesRoomForTheTitle) {
  app->SetTitle("KORVv3.0");
  int width = 0;
  AnswerNextModal([&width](QWidget* modal) {
    width = modal->width();
    modal->close();
  });
  app->ShowMessage("Ok.");
  const int title =
      QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance("KORVv3.0");
  EXPECT_GE(width, MessageBoxMinimumWidth(QStringLiteral("KORVv3.0")));
  EXPECT_GE(width, title + 130);
}

TEST_F(BoxTest, AnErrorFromAClickShowsTheDefaultHandlersBoxAndTheProgramGoesOn) {
  app->SetTitle("KORVv3.0");
  auto* form = app->CreateForm<forms::Form>();
  auto* button = new forms::BitBtn(form);
  button->SetBounds(10, 10, 90, 25);
  int clicks = 0;
  button->OnClick = [&clicks](forms::Object*) {
    if (++clicks == 1) throw rtl::EConvertError("'abc' is not a valid floating point value");
  };
  form->Show();
  WaitUntilActive(back.WidgetOf(*form));
  SeenBox seen;
  AnswerBox(seen, "OK");
  QTest::mouseClick(back.WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(seen.caption, QStringLiteral("KORVv3.0"));
  EXPECT_EQ(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  QTest::mouseClick(back.WidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
}

// With no window manager nobody gives the keyboard back when a box closes:
// the window that had it must take it again, or keys reach no window.
TEST_F(BoxTest, TheWindowThatHadTheKeyboardHasItAgainAfterTheBox) {
  auto* form = app->CreateForm<forms::Form>();
  auto* edit = new forms::Edit(form);
  edit->SetBounds(10, 10, 90, 25);
  form->Show();
  QWidget* window = back.WidgetOf(*form);
  WaitUntilActive(window);
  AnswerNextModal([](QWidget* modal) {
    // What the X server does without a window manager: the keyboard goes to
    // no window of the program while the box closes.
    QApplication::setActiveWindow(nullptr);
    modal->close();
  });
  app->ShowMessage("Indique número de restrições");
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_EQ(QApplication::activeWindow(), window);
}

// The same for windows of the program: one that hides while it has the
// keyboard hands it to the window that had it when it was shown, and when that
// one is gone too, to the main form.
TEST_F(BoxTest, AWindowThatHidesHandsTheKeyboardBack) {
  auto* principal = app->CreateForm<forms::Form>();
  auto* dialogo = app->CreateForm<forms::Form>();
  auto* dados = app->CreateForm<forms::Form>();
  principal->Show();
  WaitUntilActive(back.WidgetOf(*principal));
  dialogo->Show();
  WaitUntilActive(back.WidgetOf(*dialogo));
  dados->Show();
  WaitUntilActive(back.WidgetOf(*dados));

  dados->Hide();
  EXPECT_TRUE(QTest::qWaitForWindowActive(back.WidgetOf(*dialogo)));
  dados->Show();
  WaitUntilActive(back.WidgetOf(*dados));
  dialogo->Hide();
  dados->Hide();
  EXPECT_TRUE(QTest::qWaitForWindowActive(back.WidgetOf(*principal)));
}

// A file dialog answered with a name typed in one of its filters.
struct DialogAnswer {
  QString fileName;        // full path to choose; empty cancels
  QString filter;          // the filter to pick, when not empty
  QString overwriteReply;  // the button for an overwrite question, when one comes
};

struct SeenDialog {
  QStringList filters;
  QString title;
  bool confirmsOverwrite = false;
  bool overwriteAsked = false;
};

void AnswerDialog(SeenDialog& seen, const DialogAnswer& answer) {
  AnswerNextModal([&seen, answer](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen.filters = dialog->nameFilters();
    seen.title = dialog->windowTitle();
    seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    if (answer.fileName.isEmpty()) {
      dialog->reject();
      return;
    }
    if (!answer.filter.isEmpty()) dialog->selectNameFilter(answer.filter);
    dialog->selectFile(answer.fileName);
    if (!answer.overwriteReply.isEmpty()) {
      AnswerNextModal([&seen, reply = answer.overwriteReply, dialog](QWidget* question) {
        if (question == dialog) return;  // no question came
        seen.overwriteAsked = true;
        auto* box = qobject_cast<QMessageBox*>(question);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
          if (b->text().remove('&') == reply) QTest::mouseClick(b, Qt::LeftButton);
        }
      });
    }
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog checks the name there
  });
}

class FileDialogTest : public QtTest {
 protected:
  FileDialogTest() : form(app->CreateForm<forms::Form>()) {
    save = new forms::SaveDialog(form);
    save->Filter = "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
    open = new forms::OpenDialog(form);
    open->Filter = "Arquivos de texto|*.txt";
    open->DefaultExt = "txt";
  }
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  forms::Form* form;
  forms::SaveDialog* save;
  forms::OpenDialog* open;
};

TEST_F(FileDialogTest, TheFiltersBecomeQtNameFiltersAndNoExtensionIsAdded) {
  SeenDialog seen;
  AnswerDialog(seen, {Path("res"), QStringLiteral("Arquivo de Excell (*.xls)"), {}});
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(seen.filters, (QStringList{"Documentos de texto (*.txt)", "Arquivo de Excell (*.xls)",
                                       "Todos os arquivos (*)"}));
  EXPECT_EQ(QString::fromStdString(save->FileName), QDir::toNativeSeparators(Path("res")));
  EXPECT_EQ(save->FilterIndex, 2);
  EXPECT_FALSE(seen.confirmsOverwrite);
}

TEST_F(FileDialogTest, AnExistingFileIsOverwrittenWithoutAQuestionUnlessTheOptionsAsk) {
  QFile existing(Path("dados.txt"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  SeenDialog quiet;
  AnswerDialog(quiet, {Path("dados.txt"), {}, QStringLiteral("Yes")});
  ASSERT_TRUE(save->Execute());
  EXPECT_FALSE(quiet.overwriteAsked);

  save->Options |= forms::ofOverwritePrompt;
  SeenDialog asked;
  AnswerDialog(asked, {Path("dados.txt"), {}, QStringLiteral("Yes")});
  ASSERT_TRUE(save->Execute());
  EXPECT_TRUE(asked.confirmsOverwrite);
  EXPECT_TRUE(asked.overwriteAsked);
  EXPECT_EQ(QString::fromStdString(save->FileName), QDir::toNativeSeparators(Path("dados.txt")));
}

TEST_F(FileDialogTest, TheDefaultExtensionIsAddedOnceAndCancelChangesNothing) {
  QFile data(Path("exemplo.txt"));
  ASSERT_TRUE(data.open(QIODevice::WriteOnly));
  data.close();
  SeenDialog seen;
  AnswerDialog(seen, {Path("exemplo"), {}, {}});
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(QString::fromStdString(open->FileName), QDir::toNativeSeparators(Path("exemplo.txt")));
  EXPECT_EQ(seen.title, QStringLiteral("Abrir"));

  SeenDialog cancelled;
  AnswerDialog(cancelled, {});
  EXPECT_FALSE(open->Execute());
  EXPECT_EQ(QString::fromStdString(open->FileName), QDir::toNativeSeparators(Path("exemplo.txt")));
}

// On a Portuguese system Qt's own texts are Portuguese (the file dialog, the
// buttons of a message box), and the dialog opens wide enough for its list's
// columns and their headings.
TEST_F(FileDialogTest, InPortugueseWithEveryColumnShown) {
  ASSERT_TRUE(InstallQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil)));
  struct Seen {
    QString lookIn, accept, cancel;
    int columns = 0, viewport = 0;
    QStringList cut;
  } seen;
  AnswerNextModal([&seen](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
      seen.lookIn = label->text();
    if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
      if (QPushButton* b = box->button(QDialogButtonBox::Save)) seen.accept = b->text();
      if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) seen.cancel = b->text();
    }
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    QHeaderView* header = tree->header();
    seen.columns = header->length();
    seen.viewport = tree->viewport()->width();
    for (int i = 0; i < header->count(); ++i) {
      const QString heading = tree->model()->headerData(i, Qt::Horizontal).toString();
      if (header->fontMetrics().horizontalAdvance(heading) + 8 > header->sectionSize(i))
        seen.cut << heading;
    }
    dialog->reject();
  });
  EXPECT_FALSE(save->Execute());
  SeenBox box;
  AnswerBox(box, QStringLiteral("Não"));
  EXPECT_EQ(app->MessageBox("Deseja salvar?", "KORVv3.0", forms::MB_YESNO), forms::mrNo);
  EXPECT_TRUE(InstallQtTranslations(QLocale(QLocale::Portuguese, QLocale::Portugal)));
  EXPECT_FALSE(InstallQtTranslations(QLocale::c()));

  EXPECT_EQ(seen.lookIn, QStringLiteral("Procurar em:"));
  EXPECT_EQ(seen.accept.remove('&'), QStringLiteral("Salvar"));
  EXPECT_EQ(seen.cancel.remove('&'), QStringLiteral("Cancelar"));
  EXPECT_EQ(box.buttons, (QStringList{"Sim", "Não"}));
  EXPECT_GT(seen.columns, 0);
  EXPECT_LE(seen.columns, seen.viewport);
  EXPECT_TRUE(seen.cut.isEmpty()) << seen.cut.join(", ").toStdString();
}

}  // namespace
}  // namespace korv::qt::testing
