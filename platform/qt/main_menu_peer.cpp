// MainMenu and MenuItem: a QMenuBar over the form's client area, a QMenu per
// heading and a QAction per item. Choosing an action is MenuItem::UserChoose;
// afterwards every action is set from its item again, so a check mark Qt
// toggled by itself never stays unless the program made it.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <map>
#include <utility>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/main_menu.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"
#include "platform/qt/qt_back_end.h"

namespace korv::qt {
namespace {

class MainMenuPeer;

class MenuItemPeer : public ComponentPeer {
 public:
  MenuItemPeer(QtBackEnd& backEnd, forms::MenuItem& item, MainMenuPeer& menu);
  ~MenuItemPeer() override;

  QAction* Action() const override { return action_; }
  forms::MenuItem& Item() const { return *static_cast<forms::MenuItem*>(component_); }
  // The submenu of a heading, made when first needed.
  QMenu* SubMenu();

  void Sync() override;
  void Apply(forms::Change what) override;
  void Detach() override;

 private:
  QPointer<MainMenuPeer> menu_;
  QPointer<QAction> action_;
  QPointer<QMenu> submenu_;
};

class MainMenuPeer : public ComponentPeer {
 public:
  MainMenuPeer(QtBackEnd& backEnd, forms::MainMenu& menu, QWidget* window)
      : ComponentPeer(backEnd, menu), bar_(new QMenuBar(window)) {
    bar_->setObjectName(ToQString(menu.Name));
    // The menu bar is drawn as the system draws menus, not in the form's font and colour.
    // (Marked as set in full, or they would be taken from the window.)
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    bar_->setFont(font);
    QPalette palette = QApplication::palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar_->setPalette(palette);
    bar_->setAutoFillBackground(true);
    Rebuild();
  }

  ~MainMenuPeer() override {
    if (bar_) bar_->deleteLater();
  }

  QWidget* Widget() const override { return bar_; }
  forms::MainMenu& Menu() const { return *static_cast<forms::MainMenu*>(component_); }

  void Sync() override {
    if (!component_ || !bar_) return;
    const forms::Form* form = Menu().OwnerForm();
    const bool current = form && form->Menu() == &Menu();
    if (bar_->isHidden() == current) bar_->setVisible(current);
    SyncItems(Menu().Items());
  }

  void Apply(forms::Change what) override {
    if (what == forms::Change::Menu) Rebuild();
    Sync();
  }

  void Detach() override {
    ComponentPeer::Detach();
    if (bar_) bar_->deleteLater();
  }

  // Puts the actions of every item in their menus again, in the items' order.
  void Rebuild() {
    if (!component_ || !bar_) return;
    for (auto& [key, group] : groups_) {
      for (QAction* action : group->actions()) group->removeAction(action);
    }
    groups_.clear();
    bar_->clear();
    Fill(Menu().Items(), bar_);
    Sync();
  }

  // Sets every action from its item.
  void SyncItems(forms::MenuItem& parent) {
    for (forms::MenuItem* item : parent.ItemList()) {
      if (ComponentPeer* peer = back_.PeerOf(*item)) peer->Sync();
      SyncItems(*item);
    }
  }

 private:
  void Fill(forms::MenuItem& parent, QWidget* container) {
    for (forms::MenuItem* item : parent.ItemList()) {
      auto* peer = static_cast<MenuItemPeer*>(back_.PeerOf(*item));
      if (!peer) {
        peer = static_cast<MenuItemPeer*>(
            back_.Adopt(*item, std::make_unique<MenuItemPeer>(back_, *item, *this)));
      }
      QAction* action = peer->Action();
      if (item->Count() > 0) {
        QMenu* submenu = peer->SubMenu();
        submenu->clear();
        Fill(*item, submenu);
        action->setMenu(submenu);
      } else {
        action->setMenu(static_cast<QMenu*>(nullptr));
      }
      if (item->RadioItem) {
        auto& group = groups_[{container, item->GroupIndex}];
        if (!group) {
          group = std::make_unique<QActionGroup>(nullptr);
          group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        }
        group->addAction(action);
      }
      container->addAction(action);
    }
  }

  QPointer<QMenuBar> bar_;
  std::map<std::pair<QWidget*, int>, std::unique_ptr<QActionGroup>> groups_;
};

MenuItemPeer::MenuItemPeer(QtBackEnd& backEnd, forms::MenuItem& item, MainMenuPeer& menu)
    : ComponentPeer(backEnd, item), menu_(&menu), action_(new QAction(this)) {
  action_->setObjectName(ToQString(item.Name));
  connect(action_, &QAction::triggered, this, [this] {
    if (!component_) return;
    QPointer<MainMenuPeer> menu = menu_;
    Item().UserChoose();
    if (menu && menu->Component()) menu->Sync();
  });
}

MenuItemPeer::~MenuItemPeer() {
  if (submenu_) submenu_->deleteLater();
}

QMenu* MenuItemPeer::SubMenu() {
  if (!submenu_) {
    submenu_ = new QMenu();
    // A heading's own handler runs when its submenu opens.
    connect(submenu_, &QMenu::aboutToShow, this, [this] {
      if (component_ && Item().OnClick) Item().UserChoose();
    });
  }
  return submenu_;
}

void MenuItemPeer::Sync() {
  if (!component_ || !action_) return;
  const forms::MenuItem& item = Item();
  const QSignalBlocker block(action_);
  const QString caption = ToQString(item.Caption());
  if (item.IsSeparator() != action_->isSeparator()) action_->setSeparator(item.IsSeparator());
  if (!item.IsSeparator() && action_->text() != caption) action_->setText(caption);
  if (action_->isEnabled() != item.Enabled()) action_->setEnabled(item.Enabled());
  if (action_->isVisible() != item.Visible()) action_->setVisible(item.Visible());
  const bool checkable = item.RadioItem || item.AutoCheck || item.Checked();
  if (action_->isCheckable() != checkable) action_->setCheckable(checkable);
  if (action_->isChecked() != item.Checked()) action_->setChecked(item.Checked());
  const QString hint = ShortHint(item.Hint);
  if (action_->statusTip() != hint) action_->setStatusTip(hint);
}

void MenuItemPeer::Apply(forms::Change what) {
  if (what == forms::Change::Menu) {
    if (menu_) menu_->Apply(what);
    return;
  }
  Sync();
}

void MenuItemPeer::Detach() {
  ComponentPeer::Detach();
  if (action_) {
    // The item may go from inside its own action's signal.
    action_->disconnect(this);
    action_->setParent(nullptr);
    action_->deleteLater();
  }
  if (submenu_) submenu_->deleteLater();
}

}  // namespace

std::unique_ptr<ComponentPeer> MakeMainMenuPeer(QtBackEnd& backEnd, forms::MainMenu& menu) {
  forms::Form* form = menu.OwnerForm();
  ComponentPeer* formPeer = form ? backEnd.PeerOf(*form) : nullptr;
  QWidget* window = formPeer ? formPeer->Widget() : nullptr;
  if (!window) return nullptr;
  return std::make_unique<MainMenuPeer>(backEnd, menu, window);
}

}  // namespace korv::qt
