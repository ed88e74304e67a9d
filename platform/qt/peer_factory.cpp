/*
 * Picks the Qt peer of a component by double dispatch: MakePeer passes a Factory to the
 * component's Accept, the Visit overload for its kind stores the new peer in the visitor, and
 * MakePeer moves it out. A kind with no overload here stores nothing, so the result is null.
 * QtBackEnd::MakePeer reads that null as having no peer to adopt.
 */
#include "platform/qt/peer_factory.h"

#include "platform/qt/peer.h"

namespace korv::qt {
namespace {

class Factory : public forms::ComponentVisitor {
 public:
  explicit Factory(QtBackEnd& backEnd) : back_(backEnd) {}

  std::unique_ptr<ComponentPeer> peer;

  void Visit(forms::Form& c) override { peer = MakeFormPeer(back_, c); }
  void Visit(forms::StringGrid& c) override { peer = MakeStringGridPeer(back_, c); }
  void Visit(forms::ComboBox& c) override { peer = MakeComboBoxPeer(back_, c); }
  void Visit(forms::RadioGroup& c) override { peer = MakeRadioGroupPeer(back_, c); }
  void Visit(forms::Edit& c) override { peer = MakeEditPeer(back_, c); }
  // Binds as a forms::Edit&, so a mask edit gets the same peer as a plain edit; this compiles only
  // while MaskEdit converts to Edit&.
  void Visit(forms::MaskEdit& c) override { peer = MakeEditPeer(back_, c); }
  void Visit(forms::Memo& c) override { peer = MakeMemoPeer(back_, c); }
  void Visit(forms::Label& c) override { peer = MakeLabelPeer(back_, c); }
  void Visit(forms::StaticText& c) override { peer = MakeStaticTextPeer(back_, c); }
  void Visit(forms::GroupBox& c) override { peer = MakeGroupBoxPeer(back_, c); }
  void Visit(forms::Panel& c) override { peer = MakePanelPeer(back_, c); }
  void Visit(forms::Image& c) override { peer = MakeImagePeer(back_, c); }
  void Visit(forms::BitBtn& c) override { peer = MakeBitBtnPeer(back_, c); }
  void Visit(forms::ToolBar& c) override { peer = MakeToolBarPeer(back_, c); }
  void Visit(forms::StatusBar& c) override { peer = MakeStatusBarPeer(back_, c); }
  void Visit(forms::MainMenu& c) override { peer = MakeMainMenuPeer(back_, c); }
  // Menu items get their actions from their menu's peer; timers and file
  // dialogs are the back end's own.

 private:
  QtBackEnd& back_;
};

}  // namespace

std::unique_ptr<ComponentPeer> MakePeer(QtBackEnd& backEnd, forms::Component& component) {
  Factory factory(backEnd);
  component.Accept(factory);
  // The peer is a member, not a local, so the move must be written out; a bare return would try to
  // copy a unique_ptr.
  return std::move(factory.peer);
}

}  // namespace korv::qt
