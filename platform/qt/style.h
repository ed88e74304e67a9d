// The program's style: Qt's Fusion, plus a focus mark that always shows.
//
// Fusion draws the focus of buttons, combo boxes and radio buttons only after
// a Tab that Qt itself handled; here the forms layer moves the focus (Tab,
// Enter, SetFocus), so without this nothing would show where the keys go.
// The mark is the classic one: a dotted rectangle inside a focused button or
// combo box and around the text of a focused radio button or check box.
#pragma once

#include <QProxyStyle>

class QStyleOptionComboBox;

namespace korv::qt {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // Where the mark of a focused push button goes, inside its frame, and that
  // of a focused drop-down list, around its text field.
  static QRect ButtonFocusRect(const QRect& button);
  QRect ComboFocusRect(const QStyleOptionComboBox& option, const QWidget* widget) const;
};

}  // namespace korv::qt
