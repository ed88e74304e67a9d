// The Qt peers of neutral components. A peer holds the Qt object that shows
// its component, sets it from the component (Sync) and turns what a person
// does to it into the component's user-action entry points.
//
// - A peer is a QObject: the Qt connections and event filters it makes use it
//   as their context, so once the peer is gone no Qt signal reaches a
//   component that may be gone too.
// - Setting a widget from the neutral object never comes back as user input:
//   peers set widgets with their signals blocked, or ignore what they set.
// - After a peer called an entry point it syncs itself again, also when the
//   entry point refused the input, so the widget never keeps what the person
//   did when the program did not take it.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "platform/forms/back_end.h"
#include "platform/forms/component.h"
#include "platform/forms/control.h"

class QAction;
class QKeyEvent;

namespace korv::qt {

class QtBackEnd;

class ComponentPeer : public QObject, public forms::Peer {
 public:
  ComponentPeer(QtBackEnd& backEnd, forms::Component& component);
  ~ComponentPeer() override;

  // The component; nullptr once it is being destroyed.
  forms::Component* Component() const { return component_; }
  QtBackEnd& BackEnd() const { return back_; }

  // Sets the Qt object from every state of the component.
  virtual void Sync() = 0;
  // One property changed; by default everything is synced again.
  virtual void Apply(forms::Change /*what*/) { Sync(); }
  // The component is being destroyed: drop the Qt objects.
  virtual void Detach();
  // The widget that shows the component, when it has one.
  virtual QWidget* Widget() const { return nullptr; }
  // The action of a menu item's peer.
  virtual QAction* Action() const { return nullptr; }
  // A grid's peer: one cell's text changed / redraw the cells that changed.
  virtual void CellChanged(int /*col*/, int /*row*/) {}
  virtual void FlushCells() {}

  // The component the peer was made for, also once it is gone (a key only).
  const forms::Component* Key() const { return key_; }

 protected:
  QtBackEnd& back_;
  forms::Component* component_;

 private:
  const forms::Component* key_;
};

// The peer of a control: a widget in the widget of its parent control.
class ControlPeer : public ComponentPeer {
 public:
  // `widget` is made by the kind's peer, already in its parent's container.
  ControlPeer(QtBackEnd& backEnd, forms::Control& control, QWidget* widget);
  ~ControlPeer() override;

  forms::Control* Control() const { return static_cast<forms::Control*>(component_); }
  QWidget* Widget() const override { return widget_; }
  // Where the widgets of the control's children go.
  virtual QWidget* Container() const { return widget_; }
  // The widget that takes the Qt focus when the control is focused.
  virtual QWidget* FocusWidget() const { return widget_; }

  void Sync() override;
  void Detach() override;

  // Places the aligned children (alTop, alBottom, alLeft, alRight, alClient)
  // in the container, the way the classic library docks them.
  void LayOutAlignedChildren();

 protected:
  // The kind's own part of Sync, after geometry, state, font and colours.
  virtual void SyncOwn() {}
  // The geometry the widget takes; by default the neutral bounds.
  virtual QRect Bounds() const;
  // Palette roles of the kind's background and text.
  virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
  virtual QPalette::ColorRole TextRole() const { return QPalette::WindowText; }
  // Whether the widget paints its background in the control's colour.
  virtual bool FillsBackground() const { return true; }
  // Whether a mouse click on the widget is the control's click (labels,
  // panels, images, edits); buttons and lists have their own signals.
  virtual bool ClickOnRelease() const { return false; }
  // Whether a click on `watched` (one of the watched widgets) is the
  // control's click.
  virtual bool ClicksFrom(const QObject* /*watched*/) const { return true; }
  // The person clicked the widget: by default the control's UserClick (an
  // edit also keeps the caret where the mouse put it).
  virtual void Clicked();

  // A key a person pressed on one of the control's widgets. The default sends
  // typed characters and Enter, Escape, Tab and Backspace to the control's
  // UserPressKey / UserTypeText and returns true; navigation keys return
  // false and go to the widget.
  virtual bool HandleKey(QKeyEvent& event);
  // Sends the key's characters to the control; false when the key types none.
  bool SendKeyText(QKeyEvent& event);

  // Routes the keys and clicks of `widget` through this peer.
  void Watch(QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Runs an entry point of the control, then syncs this peer (when it still
  // exists) whatever the entry point did.
  template <class Action>
  void Act(Action&& action) {
    QPointer<ComponentPeer> self(this);
    std::forward<Action>(action)();
    if (self && component_) Sync();
  }

  // The parts of Sync, for kinds that sync in their own order.
  void SyncGeometry();
  void SyncState();
  void SyncLook();
  void SyncHint();
  void SyncCursor(QWidget* widget);

  QPointer<QWidget> widget_;

 private:
  // What was last given to the widget, so an unchanged look costs nothing.
  std::optional<forms::FontSpec> font_;
  std::optional<forms::Color> color_;
  bool pressed_ = false;
};

// The parent control's peer's container for the widget of `control`; the
// widget of a form's child goes in the form's client area.
QWidget* ParentContainer(QtBackEnd& backEnd, const forms::Control& control);

}  // namespace korv::qt
