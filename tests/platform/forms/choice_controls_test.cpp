// Combo boxes and radio groups: which settings run the click handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// Checks which ways of changing a selection run the handlers of a combo box and a radio group.
// Both controls write to one shared log, so a test can compare what ran and in which order. The
// two differ when set from code: the combo box stays silent, while the radio group runs OnClick if
// the setting moves it to another item.
class Choices : public ::testing::Test {
 protected:
  Choices() {
    combo = new ComboBox(form);
    combo->Style = csDropDownList;
    combo->Items.Assign(
        {"Nenhum", "Restrição aos pesos", "Avaliação Cruzada", "Seleção de Variáveis"});
    combo->SetItemIndex(0);
    combo->OnClick = [this](Object*) {
      log.push_back("click " + std::to_string(combo->ItemIndex()));
    };
    combo->OnChange = [this](Object*) { log.push_back("change " + combo->Text()); };
    group = new RadioGroup(form);
    group->Items.Assign({"Região de Segurança", "Virtuais"});
    // Set before OnClick is assigned; the other way round this setting would already put an entry
    // in the log.
    group->SetItemIndex(0);
    group->OnClick = [this](Object*) {
      log.push_back("group " + std::to_string(group->ItemIndex()));
    };
    form->Show();
  }
  Application app;
  Form* form = app.CreateForm<Form>();
  ComboBox* combo;
  RadioGroup* group;
  std::vector<std::string> log;
};

TEST_F(Choices, SettingAComboBoxFromCodeRunsNoHandler) {
  combo->SetItemIndex(2);
  // Setting a text that matches an item selects that item, here index 0.
  combo->SetText("Nenhum");
  EXPECT_EQ(combo->ItemIndex(), 0);
  combo->SetItemIndex(7);  // outside the items: none selected
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(Choices, AUserSelectionRunsTheClickHandlerThenTheChangeHandler) {
  EXPECT_TRUE(combo->UserSelect(1));
  EXPECT_TRUE(combo->UserSelect(1));  // choosing the selected item again runs it again
  // The four items have indexes 0 to 3, so 4 is refused and adds nothing to the log.
  EXPECT_FALSE(combo->UserSelect(4));
  EXPECT_EQ(log, (std::vector<std::string>{"click 1", "change Restrição aos pesos", "click 1",
                                           "change Restrição aos pesos"}));
  EXPECT_TRUE(combo->Focused());
  EXPECT_TRUE(combo->UserClick());  // opening the list runs nothing
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Choices, AnEditableComboBoxKeepsAnyText) {
  auto* borda = new ComboBox(form);
  borda->SetText("Borda");
  EXPECT_EQ(borda->Text(), "Borda");
  // No item matches yet, so the text stands without a selection; once "Borda" is an item, the same
  // call selects it.
  EXPECT_EQ(borda->ItemIndex(), -1);
  borda->Items.Add("Borda");
  borda->SetText("Borda");
  EXPECT_EQ(borda->ItemIndex(), 0);
}

TEST_F(Choices, SettingARadioGroupToAnotherItemRunsItsClickHandlerFromCodeToo) {
  struct Case {
    int set;
    int indexAfter;
    bool runs;
  };
  // The rows share one group and depend on their order: the index starts at 0 and goes 1, 1, 0, 1,
  // -1, -1.
  const Case cases[] = {
      {1, 1, true},                   // another item
      {1, 1, false},                  // the same item
      {0, 0, true},    {5, 1, true},  // beyond the items: the last
      {-1, -1, false},                // none: no button clicks
      {-3, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    log.clear();
    group->SetItemIndex(c.set);
    EXPECT_EQ(group->ItemIndex(), c.indexAfter);
    EXPECT_EQ(log.size(), c.runs ? 1u : 0u);
  }
}

TEST_F(Choices, AUserSelectionOfARadioItemRunsTheHandlerOnlyWhenItChanges) {
  EXPECT_TRUE(group->UserSelect(1));
  EXPECT_TRUE(group->UserSelect(1));
  EXPECT_EQ(log, (std::vector<std::string>{"group 1"}));
  EXPECT_TRUE(group->UserClick());  // a click beside the buttons
  EXPECT_EQ(log.size(), 1u);
  group->Hide();
  EXPECT_FALSE(group->UserSelect(0));
}

TEST_F(Choices, RemovingItemsDropsASelectionBeyondThem) {
  combo->SetItemIndex(3);
  combo->Items.Delete(3);
  // Item 3 was the last of four, and deleting it clears the selection instead of moving it to a
  // neighbour.
  EXPECT_EQ(combo->ItemIndex(), -1);
  group->SetItemIndex(1);
  group->Items.Clear();
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_THROW(combo->Items[9], EListError);
}

}  // namespace
}  // namespace korv::forms
