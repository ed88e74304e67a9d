/*
 * Keeps a form's menu as a tree of items under a hidden root that MainMenu makes. Each item is
 * owned by the one it was added to and carries a pointer to the menu, through which it finds the
 * form when a user chooses it. A choice passes CanBeChosen, then goes through Dispatch to Click,
 * which updates the check mark before OnClick runs. Changes to items are reported to the back end
 * by Notify.
 */
#include "platform/forms/main_menu.h"

#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/back_end.h"
#include "platform/forms/detail/call.h"
#include "platform/forms/form.h"
#include "platform/forms/visitor.h"

namespace korv::forms {

MenuItem::MenuItem(Component* owner) : Component(owner) {}

MenuItem::~MenuItem() {
  // Subitems must go while items_ still exists, since each one removes itself from its parent's
  // list.
  DestroyComponents();
  NotifyDestroying();
  if (parent_) {
    auto& siblings = parent_->items_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

MenuItem* MenuItem::Add(std::string caption, std::string name) {
  auto* item = new MenuItem(this);
  item->parent_ = this;
  // The menu is inherited from the parent, which is why MainMenu sets it on the root before any
  // item is added.
  item->menu_ = menu_;
  item->caption_ = std::move(caption);
  item->Name = std::move(name);
  items_.push_back(item);
  Notify(Change::Menu);
  return item;
}

forms::MainMenu* MenuItem::Menu() const { return menu_; }

void MenuItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Notify(Change::Caption);
}

void MenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Change::Enabled);
}

void MenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Change::Visible);
}

void MenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  // Setting an item to the state it has does nothing. A newly checked radio item clears the others
  // of its group first and is then reported itself.
  checked_ = checked;
  if (checked && RadioItem) UncheckSiblings();
  Notify(Change::Checked);
}

bool MenuItem::CanBeChosen() const {
  if (IsSeparator() || !menu_) return false;
  // A disabled or hidden item blocks everything below it. The walk stops at the root, whose own
  // flags do not count.
  for (const MenuItem* item = this; item && item->parent_; item = item->parent_) {
    if (!item->enabled_ || !item->visible_) return false;
  }
  Form* form = menu_->OwnerForm();
  // A menu that is not the form's current one cannot be used.
  return form && form->Menu() == menu_ && form->AcceptsUserInput();
}

bool MenuItem::UserChoose() {
  if (!CanBeChosen()) return false;
  App()->Dispatch([this] { Click(); });
  return true;
}

void MenuItem::Click() {
  // Calls from code are stopped only by the item's own enabled flag, not by hidden parents or the
  // state of the form.
  if (!enabled_) return;
  // Clicking a checked radio item leaves it checked, while another item toggles.
  if (AutoCheck) SetChecked(RadioItem ? true : !checked_);
  detail::Call(OnClick, this);
}

void MenuItem::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

void MenuItem::Notify(Change what) {
  if (forms::Application* app = App()) app->Back().Changed(*this, what);
}

void MenuItem::UncheckSiblings() {
  if (!parent_) return;
  for (MenuItem* sibling : parent_->items_) {
    if (sibling == this || !sibling->RadioItem || sibling->GroupIndex != GroupIndex) continue;
    if (!sibling->checked_) continue;
    // Written directly rather than through SetChecked, as only the mark has to go.
    sibling->checked_ = false;
    sibling->Notify(Change::Checked);
  }
}

MainMenu::MainMenu(Form* owner) : Component(owner), form_(owner) {
  root_ = new MenuItem(this);
  root_->menu_ = this;
  // The first menu made for a form becomes its menu; a later one needs Form::SetMenu.
  if (form_ && !form_->Menu()) form_->SetMenu(this);
}

MainMenu::~MainMenu() {
  DestroyComponents();
  NotifyDestroying();
  if (form_) form_->MenuGoing(this);
}

namespace {

MenuItem* FindIn(const MenuItem& item, const std::string& key) {
  for (MenuItem* child : item.ItemList()) {
    // Depth first, with name and caption equal in rank: an earlier item whose caption matches wins
    // over a later one whose name does.
    if (child->Name == key || child->Caption() == key) return child;
    if (MenuItem* found = FindIn(*child, key)) return found;
  }
  return nullptr;
}

}  // namespace

MenuItem* MainMenu::Find(const std::string& nameOrCaption) const {
  return FindIn(*root_, nameOrCaption);
}

void MainMenu::Accept(ComponentVisitor& visitor) { visitor.Visit(*this); }

}  // namespace korv::forms
