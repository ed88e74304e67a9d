// One table of user actions, each run through the headless entry points and
// through the real Qt widgets (QTest's mouse and keys): the handlers see the
// same things and leave the same state both ways.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTableView>

#include "tests/platform/qt/gallery.h"
#include "tests/platform/qt/qt_test_support.h"

namespace korv::qt::testing {
namespace {

// The Qt side of an action: the gallery's widgets, driven as a person would.
class Person {
 public:
  Person(Galeria& g, QtBackEnd& back) : g_(g), back_(back) {}

  QWidget* W(const forms::Component& c) const { return back_.WidgetOf(c); }

  void Click(const forms::Control& c) { QTest::mouseClick(W(c), Qt::LeftButton); }
  void ClickCell(int col, int row) {
    auto* view = qobject_cast<QTableView*>(W(*g_.Grade));
    // The grid counts cells with its fixed row and column, the Qt model without them, and index()
    // takes the row first: cell 2,1 is index(0, 1).
    const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void Type(const QString& text) {
    // The focus is looked up for each key because a key can move it: the first one typed on a grid
    // cell opens the cell editor, and the next must go there. toLatin1 turns a character outside
    // Latin-1 into 0, so the texts must stay inside it.
    for (QChar c : text) QTest::keyClick(Focus(), c.toLatin1());
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, mods);
  }
  void SelectComboItem(int index) {
    auto* combo = qobject_cast<QComboBox*>(W(*g_.Combo));
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    // ASSERT_TRUE leaves only this function, which must return void for it to compile; the test
    // itself goes on to its comparisons.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // The list takes no release that comes too soon after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
  }
  // Opens the heading in the menu bar, then each submenu, and clicks the item.
  void Choose(std::initializer_list<forms::MenuItem*> path) {
    QMenuBar* bar = W(g_)->findChild<QMenuBar*>();
    QWidget* container = bar;
    // container is the widget that shows the current item. For {Arquivo, Modelo, BCC} the bar is
    // clicked first, then the menu it opened, then the submenu; BCC has no menu of its own, which
    // ends the walk.
    for (forms::MenuItem* item : path) {
      QAction* action = back_.ActionOf(*item);
      // QMenuBar and QMenu each have their own actionGeometry, with no common base for it. The
      // cast holds because container is either the bar or the menu stored at the end of a round.
      const QRect at = container == bar ? bar->actionGeometry(action)
                                        : static_cast<QMenu*>(container)->actionGeometry(action);
      QTest::mouseClick(container, Qt::LeftButton, {}, at.center());
      QMenu* menu = action->menu();
      if (!menu) return;
      if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 500)) {
        // A disabled heading opens nothing: close what is open, as a person would.
        QTest::keyClick(container, Qt::Key_Escape);
        return;
      }
      container = menu;
    }
  }
  void ClickRadio(int index) {
    auto buttons = W(*g_.Radio)->findChildren<QRadioButton*>();
    QTest::mouseClick(buttons.at(index), Qt::LeftButton);
  }

 private:
  QWidget* Focus() const {
    // keyClick needs a widget, so with nothing focused the keys go to the form's own widget; the
    // accelerator action, for one, presses its keys without a click first.
    return QApplication::focusWidget() ? QApplication::focusWidget() : W(g_);
  }

  Galeria& g_;
  QtBackEnd& back_;
};

// headless is checked against expectedLog, then qt against headless. An empty expectedLog means
// that no handler may log; the State() comparison still covers such actions.
struct UserAction {
  const char* name;
  std::function<void(Galeria&)> headless;
  std::function<void(Person&, Galeria&)> qt;
  const char* expectedLog;  // the handlers' log, joined with "; "
};

std::string Joined(const std::vector<std::string>& log) {
  std::string out;
  // Only a non-empty result gets the separator, so {"a", "b"} gives "a; b" and an empty log gives
  // "", which is what actions that log nothing expect.
  for (const std::string& line : log) out += (out.empty() ? "" : "; ") + line;
  return out;
}

const UserAction kActions[] = {
    {"click a button", [](Galeria& g) { g.Calcular->UserClick(); },
     [](Person& p, Galeria& g) { p.Click(*g.Calcular); }, "Calcular"},
    {"click a disabled button", [](Galeria& g) { g.Desabilitado->UserClick(); },
     [](Person& p, Galeria& g) { p.Click(*g.Desabilitado); }, ""},
    {"type into a grid cell",
     [](Galeria& g) {
       g.Grade->UserSelectCell(2, 1);
       g.Grade->UserTypeText("12");
     },
     [](Person& p, Galeria&) {
       p.ClickCell(2, 1);
       p.Type("12");
     },
     "select 2,1"},
    {"Enter closes the cell editor and Tab moves to the next cell",
     [](Galeria& g) {
       g.Grade->UserSelectCell(2, 2);
       g.Grade->UserTypeText("7");
       g.Grade->UserPressKey(forms::keys::Enter);
       // With the editor closed by Enter, Tab is the grid's own user move, so select 3,2 is logged
       // and the 8 goes into that cell.
       g.Grade->UserPressKey(forms::keys::Tab);
       g.Grade->UserTypeText("8");
     },
     [](Person& p, Galeria&) {
       p.ClickCell(2, 2);
       p.Type("7");
       p.Press(Qt::Key_Return);
       p.Press(Qt::Key_Tab);
       p.Type("8");
     },
     "select 2,2; select 3,2"},
    {"Escape in the cell editor puts the text back",
     [](Galeria& g) {
       g.Grade->UserSelectCell(1, 1);
       g.Grade->UserTypeText("99");
       g.Grade->UserPressKey(forms::keys::Escape);
     },
     [](Person& p, Galeria&) {
       p.ClickCell(1, 1);
       p.Type("99");
       p.Press(Qt::Key_Escape);
     },
     "select 1,1"},
    {"the grid's key handler discards a key",
     [](Galeria& g) {
       g.Grade->UserSelectCell(2, 1);
       // The key handler discards and logs the x; the 5 after it passes without a log line.
       g.Grade->UserTypeText("x5");
     },
     [](Person& p, Galeria&) {
       p.ClickCell(2, 1);
       p.Type("x5");
     },
     "select 2,1; key x discarded"},
    {"a cell that refuses the move", [](Galeria& g) { g.Grade->UserSelectCell(3, 3); },
     [](Person& p, Galeria&) { p.ClickCell(3, 3); }, "select 3,3"},
    {"arrow keys move the current cell",
     [](Galeria& g) {
       // The headless side spells out the cells that the arrow keys reach: Down goes from 1,1 to
       // 1,2 and Right on to 2,2. Each is a user move and is logged.
       g.Grade->UserSelectCell(1, 1);
       g.Grade->UserSelectCell(1, 2);
       g.Grade->UserSelectCell(2, 2);
     },
     [](Person& p, Galeria&) {
       p.ClickCell(1, 1);
       p.Press(Qt::Key_Down);
       p.Press(Qt::Key_Right);
     },
     "select 1,1; select 1,2; select 2,2"},
    {"the cell edit mask",
     [](Galeria& g) {
       g.Grade->UserSelectCell(3, 1);
       g.Grade->UserTypeText("5a7");
     },
     [](Person& p, Galeria&) {
       p.ClickCell(3, 1);
       p.Type("5a7");
     },
     "select 3,1"},
    {"type into a mask edit",
     [](Galeria& g) {
       g.Mascara->UserClick();
       g.Mascara->UserTypeText("7b");
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Mascara);
       p.Type("7b");
     },
     ""},
    {"type into an edit",
     [](Galeria& g) {
       g.Texto->UserClick();
       g.Texto->UserTypeText("BCC");
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Texto);
       p.Type("BCC");
     },
     "edit B; edit BC; edit BCC"},
    {"type into a memo",
     [](Galeria& g) {
       g.Notas->UserClick();
       g.Notas->UserTypeText("!");
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Notas);
       p.Type("!");
     },
     ""},
    {"select a combo item", [](Galeria& g) { g.Combo->UserSelect(1); },
     [](Person& p, Galeria&) { p.SelectComboItem(1); }, "combo 1"},
    {"click a radio button", [](Galeria& g) { g.Radio->UserSelect(1); },
     [](Person& p, Galeria&) { p.ClickRadio(1); }, "radio 1"},
    {"choose a menu item", [](Galeria& g) { g.Novo->UserChoose(); },
     [](Person& p, Galeria& g) {
       p.Choose({g.Arquivo, g.Novo});
     },
     "Novo"},
    {"choose a radio item of a submenu", [](Galeria& g) { g.BCC->UserChoose(); },
     [](Person& p, Galeria& g) {
       p.Choose({g.Arquivo, g.Modelo, g.BCC});
     },
     "menu BCC (VRS)"},
    {"an item under a disabled heading cannot be chosen",
     [](Galeria& g) { g.Escondido->UserChoose(); },
     [](Person& p, Galeria& g) {
       // The click on the disabled heading opens no menu, so Choose gives up after 500 ms and
       // never gets to Escondido.
       p.Choose({g.Desligado, g.Escondido});
     },
     ""},
    {"Enter clicks the default button",
     [](Galeria& g) {
       // The focus is in the edit, not on the button: the key has to pass from the edit to the
       // form's default button.
       g.Texto->UserClick();
       g.Texto->UserPressKey(forms::keys::Enter);
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Texto);
       p.Press(Qt::Key_Return);
     },
     "Calcular"},
    {"Escape clicks the cancel button",
     [](Galeria& g) {
       g.Texto->UserClick();
       g.Texto->UserPressKey(forms::keys::Escape);
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Texto);
       p.Press(Qt::Key_Escape);
     },
     "Cancelar"},
    {"Alt and a letter click the button with that accelerator",
     [](Galeria& g) { g.UserPressAccelerator('r'); },
     [](Person& p, Galeria&) { p.Press(Qt::Key_R, Qt::AltModifier); }, "Cancelar"},
    {"Tab moves the focus to the next control",
     [](Galeria& g) {
       g.Mascara->UserClick();
       g.Mascara->UserPressKey(forms::keys::Tab);
     },
     [](Person& p, Galeria& g) {
       p.Click(*g.Mascara);
       p.Press(Qt::Key_Tab);
     },
     ""},
};

class Conformance : public QtTest, public ::testing::WithParamInterface<UserAction> {};

TEST_P(Conformance, TheQtWidgetsRunTheSameCodeAsTheEntryPoints) {
  const UserAction& action = GetParam();

  // This application runs on the headless back end; the Qt one comes from the fixture as app. Each
  // side gets its own Galeria, so neither sees the other's changes.
  forms::Application headlessApp;
  auto* headless = headlessApp.CreateForm<Galeria>();
  headless->Show();
  action.headless(*headless);

  auto* real = app->CreateForm<Galeria>();
  real->Show();
  // Keys go to QApplication::focusWidget(), which is null while no window of the program is
  // active, so the action must wait.
  WaitUntilActive(back.WidgetOf(*real));
  Person person(*real, back);
  action.qt(person, *real);

  EXPECT_EQ(Joined(headless->Log), action.expectedLog);
  EXPECT_EQ(Joined(real->Log), Joined(headless->Log));
  EXPECT_EQ(real->State(), headless->State());
}

INSTANTIATE_TEST_SUITE_P(UserActions, Conformance, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<UserAction>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, so two actions must still differ after
                           // the replacement: "click a button" becomes click_a_button. The cast is
                           // there because isalnum is undefined for a negative char.
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace korv::qt::testing
