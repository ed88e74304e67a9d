// MainMenu and MenuItem: a form's menu bar and its tree of items.
//
//   MenuPrinc = new MainMenu(this);               // becomes the form's Menu
//   auto* Arquivo1 = MenuPrinc->Add("&Arquivo");
//   Novo1 = Arquivo1->Add("Novo &DEA");
//   Novo1->OnClick = std::bind_front(&TForm_Inicial::Grade1Click, this);
//   Arquivo1->Add("-");                            // a separator
//
// - SetChecked(true) on a RadioItem unchecks the other radio items of the same
//   submenu with the same GroupIndex, and runs no handler.
// - UserChoose() is a person choosing the item: refused when the item, or any
//   heading above it, is disabled or invisible, for a separator, and when its
//   form cannot take input. It runs AutoCheck, then OnClick.
// - Click() runs OnClick from code when the item itself is enabled.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/component.h"
#include "platform/forms/types.h"

namespace korv::forms {

class Form;
class MainMenu;
enum class Change;

class MenuItem : public Component {
 public:
  // A submenu item; use MenuItem::Add or MainMenu::Add.
  explicit MenuItem(Component* owner);
  ~MenuItem() override;

  bool RadioItem = false;
  int GroupIndex = 0;
  bool AutoCheck = false;  // choosing the item toggles Checked (radio items: checks it)
  std::string Hint;

  // Adds an item at the end of this item's submenu; the new item is owned by
  // this one.
  MenuItem* Add(std::string caption, std::string name = "");
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Items(int index) const { return items_.at(index); }
  const std::vector<MenuItem*>& ItemList() const { return items_; }
  MenuItem* Parent() const { return parent_; }
  // The menu the item belongs to; nullptr for an item not in a menu.
  forms::MainMenu* Menu() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool IsSeparator() const { return caption_ == "-"; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  // Whether a person can choose the item now.
  bool CanBeChosen() const;

  NotifyEvent OnClick;

  bool UserChoose();
  void Click();

  void Accept(ComponentVisitor& visitor) override;

 private:
  friend class MainMenu;
  void Notify(Change what);
  void UncheckSiblings();

  MenuItem* parent_ = nullptr;
  forms::MainMenu* menu_ = nullptr;
  std::vector<MenuItem*> items_;
  std::string caption_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
};

class MainMenu : public Component {
 public:
  // Made on a form; it becomes the form's Menu when the form has none yet.
  explicit MainMenu(Form* owner);
  ~MainMenu() override;

  // The root of the tree (its caption is empty); the headings are its items.
  MenuItem& Items() const { return *root_; }
  MenuItem* Add(std::string caption, std::string name = "") {
    return root_->Add(std::move(caption), std::move(name));
  }
  // The item with that name or caption anywhere in the tree; nullptr if none.
  MenuItem* Find(const std::string& nameOrCaption) const;
  forms::Form* OwnerForm() const { return form_; }

  void Accept(ComponentVisitor& visitor) override;

 private:
  forms::Form* form_ = nullptr;
  MenuItem* root_ = nullptr;
};

}  // namespace korv::forms
