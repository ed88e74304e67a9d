// ToolBar: a bar in the control's colour along the top of its form; the
// program puts no buttons on it, and its caption is not drawn (as classic
// tool bars do not draw theirs).
#include <QFrame>

#include "platform/forms/tool_bar.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

class ToolBarPeer : public ControlPeer {
 public:
  ToolBarPeer(QtBackEnd& backEnd, forms::ToolBar& bar)
      : ControlPeer(backEnd, bar, new QFrame(ParentContainer(backEnd, bar))) {
    widget_->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  bool ClickOnRelease() const override { return true; }
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeToolBarPeer(QtBackEnd& backEnd, forms::ToolBar& bar) {
  return std::make_unique<ToolBarPeer>(backEnd, bar);
}

}  // namespace korv::qt
