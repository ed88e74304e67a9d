// What the back end hears: peer notifications, cell changes, creation and
// destruction, the end of each event, and the kind of each component.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// A headless back end that also keeps what it was told.
class SpyBackEnd : public HeadlessBackEnd {
 public:
  void FormCreated(Form& form) override { created.push_back(&form); }
  void Changed(Component& component, Change what) override {
    changes[&component].push_back(what);
    // Passed on so that the headless back end still does its own part; the spy only listens in.
    HeadlessBackEnd::Changed(component, what);
  }
  void CellChanged(StringGrid&, int col, int row) override { cells.push_back({col, row}); }
  void Destroying(Component& component) override {
    destroyed.insert(&component);
    HeadlessBackEnd::Destroying(component);
  }
  void EventDone() override { ++eventsDone; }
  bool Heard(Component* component, Change what) const {
    // Uses find rather than the index operator, so asking about a component that was never
    // reported adds no entry and simply gives false.
    auto it = changes.find(component);
    if (it == changes.end()) return false;
    for (Change c : it->second) {
      if (c == what) return true;
    }
    return false;
  }

  std::vector<Form*> created;
  std::map<Component*, std::vector<Change>> changes;
  std::vector<std::pair<int, int>> cells;
  // Addresses only: the components are gone once their deletion ends, so these pointers may be
  // compared but not dereferenced.
  std::set<Component*> destroyed;
  int eventsDone = 0;
};

class BackEndContract : public ::testing::Test {
 protected:
  // The application takes ownership of the back end, so the plain pointer has to be fetched before
  // the move. It stays usable for as long as app lives.
  BackEndContract() {
    auto owned = std::make_unique<SpyBackEnd>();
    spy = owned.get();
    app = std::make_unique<Application>(std::move(owned));
    form = app->CreateForm<Form>();
  }
  SpyBackEnd* spy;
  std::unique_ptr<Application> app;
  Form* form;
};

TEST_F(BackEndContract, SettersTellThePeerWhatChanged) {
  auto* grid = new StringGrid(form);
  auto* combo = new ComboBox(form);
  auto* label = new Label(form);
  auto* item = (new MainMenu(form))->Add("Editor");
  // Forgets whatever was reported while the components were being built, so that the checks below
  // can be met only by the calls that follow.
  spy->changes.clear();
  form->Show();
  label->SetCaption("Eficiência modelo ");
  label->SetVisible(false);
  combo->Items.Add("CCR (CRS)");
  combo->SetItemIndex(0);
  item->SetEnabled(false);
  item->SetChecked(true);
  grid->SetRowCount(9);
  grid->MoveTo(2, 3);
  grid->SetRowText(1, "x");
  EXPECT_TRUE(spy->Heard(form, Change::Visible));
  EXPECT_TRUE(spy->Heard(label, Change::Caption));
  EXPECT_TRUE(spy->Heard(label, Change::Visible));
  EXPECT_TRUE(spy->Heard(combo, Change::Items));
  EXPECT_TRUE(spy->Heard(combo, Change::ItemIndex));
  EXPECT_TRUE(spy->Heard(item, Change::Enabled));
  EXPECT_TRUE(spy->Heard(item, Change::Checked));
  EXPECT_TRUE(spy->Heard(grid, Change::GridSize));
  EXPECT_TRUE(spy->Heard(grid, Change::GridCurrent));
  EXPECT_TRUE(spy->Heard(grid, Change::GridCells));
  form->Show();  // visible already: only brought to the front
  EXPECT_TRUE(spy->Heard(form, Change::BringToFront));
}

TEST_F(BackEndContract, EachCellChangeNamesItsCell) {
  auto* grid = new StringGrid(form);
  grid->SetOptions(grid->Options() | goEditing);
  form->Show();
  // Column comes first, then row, in the setter, in the user edit and in the notification alike. A
  // change from code and one typed by the user are both reported, in the order they happen.
  grid->SetCells(3, 4, "a");
  grid->UserEditCell(1, 2, "7");
  EXPECT_EQ(spy->cells, (std::vector<std::pair<int, int>>{{3, 4}, {1, 2}}));
}

TEST_F(BackEndContract, EveryUserActionEndsWithOneEventDone) {
  auto* button = new BitBtn(form);
  auto* other = new BitBtn(form);
  other->OnClick = [](Object*) {};
  button->OnClick = [other](Object*) { other->Click(); };  // nested: still one event
  form->Show();
  // Setting up and showing the form may have counted events already, so only the difference across
  // the click is checked.
  int before = spy->eventsDone;
  button->UserClick();
  EXPECT_EQ(spy->eventsDone, before + 1);
}

TEST_F(BackEndContract, FormsAreAnnouncedWhenMadeAndEveryComponentWhenDestroyed) {
  auto* second = app->NewForm<Form>();
  // The fixture's form, made with CreateForm, comes first; NewForm announces its form in the same
  // way.
  EXPECT_EQ(spy->created, (std::vector<Form*>{form, second}));
  auto* panel = new Panel(second);
  auto* edit = new Edit(panel);
  auto* timer = new Timer(second);
  // Deleting the form takes its whole tree along: the panel, the edit nested inside the panel and
  // the timer. None of them may be deleted separately or used after this.
  delete second;
  EXPECT_TRUE(spy->destroyed.count(second));
  EXPECT_TRUE(spy->destroyed.count(panel));
  EXPECT_TRUE(spy->destroyed.count(edit));
  EXPECT_TRUE(spy->destroyed.count(timer));
  EXPECT_FALSE(spy->NextTimerDue().has_value());  // the timer left the back end too
}

// A visitor names the kind of every component, as a back end building peers does.
class KindNames : public ComponentVisitor {
 public:
  void Visit(Form&) override { names.push_back("Form"); }
  void Visit(StringGrid&) override { names.push_back("StringGrid"); }
  // MaskEdit has an overload of its own, so it is not reported as a plain Edit.
  void Visit(MaskEdit&) override { names.push_back("MaskEdit"); }
  void Visit(Edit&) override { names.push_back("Edit"); }
  void Visit(BitBtn&) override { names.push_back("BitBtn"); }
  // Both file dialogs arrive through this one overload, and IsSave tells them apart.
  void Visit(FileDialog& d) override { names.push_back(d.IsSave() ? "SaveDialog" : "OpenDialog"); }
  void Visit(Timer&) override { names.push_back("Timer"); }
  std::vector<std::string> names;
};

TEST_F(BackEndContract, VisitorsTellTheKindsApart) {
  // A window class derived from Form without an Accept of its own; the visitor must still see it
  // as a Form.
  struct Window : Form {
    explicit Window(Application& a) : Form(a) {}
  };
  auto* window = app->NewForm<Window>();
  new StringGrid(window);
  new MaskEdit(window);
  new Edit(window);
  new BitBtn(window);
  new SaveDialog(window);
  new OpenDialog(window);
  new Timer(window);
  KindNames visitor;
  // The window is visited separately because Components() does not include it: "Form" appears once
  // in the expected names, followed by the seven components in creation order.
  window->Accept(visitor);
  for (Component* c : window->Components()) c->Accept(visitor);
  EXPECT_EQ(visitor.names,
            (std::vector<std::string>{"Form", "StringGrid", "MaskEdit", "Edit", "BitBtn",
                                      "SaveDialog", "OpenDialog", "Timer"}));
}

TEST_F(BackEndContract, PaintingNowRunsThePaintHandler) {
  int painted = 0;
  form->OnPaint = [&painted](Object*) { ++painted; };
  form->Show();
  form->Update();
  // One paint over Show and Update together; the back end's count for this form agrees with the
  // handler's.
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(spy->PaintCount(*form), 1);
}

}  // namespace
}  // namespace korv::forms
