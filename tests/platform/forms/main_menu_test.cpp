// The main menu: radio groups of items and items under disabled headings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace korv::forms {
namespace {

// A menu shaped like the program's "&DEA" menu.
class Menus : public ::testing::Test {
 protected:
  Menus() {
    menu = new MainMenu(form);
    MenuItem* dea = menu->Add("&DEA");
    modelo = dea->Add("Modelo");
    ccr = Radio(modelo, "CCR (CRS)");
    bcc = Radio(modelo, "BCC (VRS)");
    orientacao = dea->Add("Orientação");
    input = Radio(orientacao, "Input");
    output = Radio(orientacao, "Output");
    dea->Add("-");
    sair = menu->Add("&Arquivo")->Add("S&air");
    sair->OnClick = [this](Object*) { log.push_back("sair"); };
    // Each submenu starts with one checked item. SetChecked runs no OnClick, so the log is still
    // empty when a test begins.
    ccr->SetChecked(true);
    input->SetChecked(true);
    // Items of a hidden form cannot be chosen, so the form must be shown for UserChoose to work.
    form->Show();
  }
  // The handler only logs and checks nothing, so a changed check mark comes from SetChecked or
  // AutoCheck.
  MenuItem* Radio(MenuItem* parent, const std::string& caption) {
    MenuItem* item = parent->Add(caption);
    item->RadioItem = true;
    item->OnClick = [this, caption](Object*) { log.push_back(caption); };
    return item;
  }
  Application app;
  Form* form = app.CreateForm<Form>();
  MainMenu* menu;
  MenuItem *modelo, *ccr, *bcc, *orientacao, *input, *output, *sair;
  std::vector<std::string> log;
};

TEST_F(Menus, CheckingARadioItemUnchecksItsGroupAndRunsNothing) {
  bcc->SetChecked(true);
  EXPECT_TRUE(bcc->Checked());
  EXPECT_FALSE(ccr->Checked());
  EXPECT_TRUE(input->Checked());  // another submenu is another group
  output->SetChecked(true);
  EXPECT_FALSE(input->Checked());
  EXPECT_TRUE(bcc->Checked());
  EXPECT_TRUE(log.empty());
}

TEST_F(Menus, GroupIndexSplitsTheRadioItemsOfOneSubmenu) {
  MenuItem* other = Radio(modelo, "other");
  // A radio group is one submenu plus one GroupIndex. The new item moves to group 1 while ccr and
  // bcc keep the default, so checking it leaves ccr alone, and checking bcc later unchecks ccr but
  // not the new item.
  other->GroupIndex = 1;
  other->SetChecked(true);
  EXPECT_TRUE(ccr->Checked());
  bcc->SetChecked(true);
  EXPECT_TRUE(other->Checked());
  MenuItem* plain = modelo->Add("plain");
  plain->SetChecked(true);  // not a radio item: unchecks nothing
  EXPECT_TRUE(bcc->Checked());
}

TEST_F(Menus, AnItemUnderADisabledHeadingCannotBeChosen) {
  struct Case {
    const char* what;
    bool headingEnabled;
    bool itemEnabled;
    bool chosen;
  };
  const Case cases[] = {
      {"both enabled", true, true, true},
      {"heading disabled", false, true, false},
      {"item disabled", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    modelo->SetEnabled(c.headingEnabled);
    bcc->SetEnabled(c.itemEnabled);
    EXPECT_EQ(bcc->CanBeChosen(), c.chosen);
    // UserChoose must agree with CanBeChosen: a refusal returns false and runs no handler, so the
    // log stays empty.
    EXPECT_EQ(bcc->UserChoose(), c.chosen);
    EXPECT_EQ(log.size(), c.chosen ? 1u : 0u);
  }
}

TEST_F(Menus, ChoosingAnItemRunsOnlyItsHandlerUnlessItChecksItself) {
  EXPECT_TRUE(bcc->UserChoose());
  EXPECT_TRUE(ccr->Checked());  // the handler checks, not the menu
  bcc->AutoCheck = true;
  EXPECT_TRUE(bcc->UserChoose());
  EXPECT_TRUE(bcc->Checked());
  EXPECT_FALSE(ccr->Checked());
  // Two entries: AutoCheck adds the check mark and does not replace the handler.
  EXPECT_EQ(log, (std::vector<std::string>{"BCC (VRS)", "BCC (VRS)"}));
}

TEST_F(Menus, SeparatorsHiddenItemsAndHiddenFormsCannotBeChosen) {
  // Index 2 follows Modelo at 0 and Orientação at 1; separators count as items.
  MenuItem* separator = menu->Find("&DEA")->Items(2);
  EXPECT_TRUE(separator->IsSeparator());
  EXPECT_FALSE(separator->UserChoose());
  output->SetVisible(false);
  EXPECT_FALSE(output->UserChoose());
  form->Hide();
  // The item itself is visible and enabled; the hidden form alone stops it.
  EXPECT_FALSE(sair->UserChoose());
  EXPECT_TRUE(log.empty());
}

TEST_F(Menus, ClickFromCodeRunsTheHandlerOfAnEnabledItem) {
  modelo->SetEnabled(false);
  bcc->Click();  // code is not stopped by the heading
  bcc->SetEnabled(false);
  bcc->Click();
  // One entry from two clicks: the first ran under the disabled heading, the second was stopped by
  // the item's own state.
  EXPECT_EQ(log, (std::vector<std::string>{"BCC (VRS)"}));
}

TEST_F(Menus, AnErrorInAMenuHandlerGoesToTheDefaultHandler) {
  sair->OnClick = [](Object*) {
    throw rtl::EConvertError("'x' is not a valid floating point value");
  };
  // True although the handler threw: the item was chosen, and the error ends up as a message with
  // a full stop added instead of leaving UserChoose.
  EXPECT_TRUE(sair->UserChoose());
  ASSERT_EQ(app.Headless().Messages().size(), 1u);
  EXPECT_EQ(app.Headless().Messages()[0].Text, "'x' is not a valid floating point value.");
}

TEST_F(Menus, TheMenuBelongsToItsFormAndFindsItemsByNameOrCaption) {
  EXPECT_EQ(form->Menu(), menu);
  bcc->Name = "BCCVRS1";
  EXPECT_EQ(menu->Find("BCCVRS1"), bcc);
  EXPECT_EQ(menu->Find("S&air"), sair);
  EXPECT_EQ(menu->Find("none"), nullptr);
  EXPECT_EQ(bcc->Parent(), modelo);
  EXPECT_EQ(bcc->Menu(), menu);
  // Deleting a heading takes its subitems out of the menu as well: Find no longer sees bcc, and
  // that pointer is not used again.
  delete modelo;
  EXPECT_EQ(menu->Find("BCCVRS1"), nullptr);
  delete menu;
  EXPECT_EQ(form->Menu(), nullptr);
}

}  // namespace
}  // namespace korv::forms
