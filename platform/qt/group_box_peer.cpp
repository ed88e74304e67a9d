// GroupBox: a QGroupBox titled with the caption; the controls made in it are
// placed relative to its top-left corner, as the classic library does.
#include <QGroupBox>

#include "platform/forms/group_box.h"
#include "platform/qt/convert.h"
#include "platform/qt/peer.h"
#include "platform/qt/peer_factory.h"

namespace korv::qt {
namespace {

class GroupBoxPeer : public ControlPeer {
 public:
  GroupBoxPeer(QtBackEnd& backEnd, forms::GroupBox& box)
      : ControlPeer(backEnd, box, new QGroupBox(ParentContainer(backEnd, box))) {
    widget_->setFocusPolicy(Qt::NoFocus);
  }

 protected:
  bool ClickOnRelease() const override { return true; }
  void SyncOwn() override {
    auto* box = static_cast<QGroupBox*>(widget_.data());
    const QString caption = ToQString(static_cast<forms::GroupBox*>(component_)->Caption());
    if (box->title() != caption) box->setTitle(caption);
  }
};

}  // namespace

std::unique_ptr<ComponentPeer> MakeGroupBoxPeer(QtBackEnd& backEnd, forms::GroupBox& box) {
  return std::make_unique<GroupBoxPeer>(backEnd, box);
}

}  // namespace korv::qt
