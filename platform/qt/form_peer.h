// The peer of a form: a top-level window holding the form's menu bar and,
// below it, the client area in which the controls stand.
#pragma once

#include <QPointer>
#include <QRect>

#include "platform/forms/form.h"
#include "platform/qt/peer.h"

class QWidget;

namespace korv::qt {

// The window frame of the system the layout was made on: a form's Width and
// Height include it, its ClientWidth and ClientHeight do not.
inline constexpr int kFrameWidth = 16;
inline constexpr int kFrameHeight = 39;

class FormPeer : public ControlPeer {
 public:
  FormPeer(QtBackEnd& backEnd, forms::Form& form);

  forms::Form* Form() const { return static_cast<forms::Form*>(component_); }
  QWidget* Container() const override { return client_; }
  QWidget* Client() const { return client_; }

  void Sync() override;
  void Apply(forms::Change what) override;

  // Gives the Qt focus to the widget of the form's focused control.
  void ApplyFocus();
  // The size of the window's inside (menu bar and client area) for the
  // form's design.
  QSize DesignedSize() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool HandleKey(QKeyEvent& event) override;

 private:
  // The design last given to the window: the person may move and resize it
  // afterwards, and a later sync keeps that until the program changes it.
  struct Design {
    int left, top, width, height, clientWidth, clientHeight;
    forms::BorderStyle border;
    bool operator==(const Design&) const = default;
  };

  void SyncWindowFlags();
  void SyncDesign();
  void SyncVisibility();
  void SyncWindowState();
  void ShowWindow();
  void HideWindow();
  void PlaceOnScreen();
  void LayOutMenuAndClient();
  QWidget* MenuBar() const;

  QPointer<QWidget> client_;
  std::optional<Design> design_;
  std::optional<forms::WindowState> state_;
  bool paintPosted_ = false;
};

}  // namespace korv::qt
