// Makes the Qt peer of a neutral component. peer_factory.cpp is the one place
// that picks the peer of each kind; each kind's peer lives in the file named
// after the neutral header (string_grid.h -> string_grid_peer.cpp).
#pragma once

#include <memory>

#include "platform/forms/forms.h"

namespace korv::qt {

class ComponentPeer;
class QtBackEnd;

// The peer of `component`, or nullptr for kinds drawn by no widget of their
// own (timers, file dialogs). The parent's peer must exist already.
std::unique_ptr<ComponentPeer> MakePeer(QtBackEnd& backEnd, forms::Component& component);

// One maker per kind.
std::unique_ptr<ComponentPeer> MakeFormPeer(QtBackEnd&, forms::Form&);
std::unique_ptr<ComponentPeer> MakeStringGridPeer(QtBackEnd&, forms::StringGrid&);
std::unique_ptr<ComponentPeer> MakeComboBoxPeer(QtBackEnd&, forms::ComboBox&);
std::unique_ptr<ComponentPeer> MakeRadioGroupPeer(QtBackEnd&, forms::RadioGroup&);
std::unique_ptr<ComponentPeer> MakeEditPeer(QtBackEnd&, forms::Edit&);  // and mask edits
std::unique_ptr<ComponentPeer> MakeMemoPeer(QtBackEnd&, forms::Memo&);
std::unique_ptr<ComponentPeer> MakeLabelPeer(QtBackEnd&, forms::Label&);
std::unique_ptr<ComponentPeer> MakeStaticTextPeer(QtBackEnd&, forms::StaticText&);
std::unique_ptr<ComponentPeer> MakeGroupBoxPeer(QtBackEnd&, forms::GroupBox&);
std::unique_ptr<ComponentPeer> MakePanelPeer(QtBackEnd&, forms::Panel&);
std::unique_ptr<ComponentPeer> MakeImagePeer(QtBackEnd&, forms::Image&);
std::unique_ptr<ComponentPeer> MakeBitBtnPeer(QtBackEnd&, forms::BitBtn&);
std::unique_ptr<ComponentPeer> MakeToolBarPeer(QtBackEnd&, forms::ToolBar&);
std::unique_ptr<ComponentPeer> MakeStatusBarPeer(QtBackEnd&, forms::StatusBar&);
std::unique_ptr<ComponentPeer> MakeMainMenuPeer(QtBackEnd&, forms::MainMenu&);

}  // namespace korv::qt
