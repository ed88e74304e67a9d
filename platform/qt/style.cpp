/*
 * Lets Fusion paint a control first, then lays a dotted rectangle over it if it is enabled and has
 * the focus. drawControl picks the rectangle and palette colour by element, and DrawFocusMark
 * paints it and restores the painter's state. Other elements stay as Fusion draws them.
 */
#include "platform/qt/style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace korv::qt {
namespace {

// A one-pixel dotted rectangle in the text colour of the control.
void DrawFocusMark(QPainter* painter, const QRect& rect, const QColor& color) {
  // Reached when a control is too small for its inset: a button 8 pixels wide leaves a width of 0.
  if (!rect.isValid()) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  QPen pen(color, 1, Qt::DotLine);
  // Keeps the line one pixel wide even when the painter is scaled.
  pen.setCosmetic(true);
  painter->setPen(pen);
  // A one-pixel outline reaches one pixel past the given size, so a width of 10 is drawn as 9 to
  // cover pixels 0 to 9.
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

bool Focused(const QStyleOption* option) {
  return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_Enabled);
}

}  // namespace

// The proxy takes ownership of the Fusion style.
ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QRect ProgramStyle::ButtonFocusRect(const QRect& button) { return button.adjusted(4, 4, -4, -4); }

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  // Must come first, or the control's own painting would cover the mark.
  QProxyStyle::drawControl(element, option, painter, widget);
  if (!Focused(option)) return;
  switch (element) {
    case CE_PushButton:
      DrawFocusMark(painter, ButtonFocusRect(option->rect),
                    option->palette.color(QPalette::ButtonText));
      break;
    case CE_RadioButton:
      DrawFocusMark(painter, subElementRect(SE_RadioButtonFocusRect, option, widget),
                    option->palette.color(QPalette::WindowText));
      break;
    case CE_ComboBoxLabel:
      // After the text, so it is not painted over; an editable box shows its caret.
      if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
          combo && !combo->editable) {
        DrawFocusMark(painter, ComboFocusRect(*combo, widget),
                      option->palette.color(QPalette::ButtonText));
      }
      break;
    case CE_CheckBox:
      DrawFocusMark(painter, subElementRect(SE_CheckBoxFocusRect, option, widget),
                    option->palette.color(QPalette::WindowText));
      break;
    default: break;
  }
}

QRect ProgramStyle::ComboFocusRect(const QStyleOptionComboBox& option,
                                   const QWidget* widget) const {
  // One pixel wider than the edit field at each side, one pixel shorter at top and bottom.
  return subControlRect(CC_ComboBox, &option, SC_ComboBoxEditField, widget).adjusted(-1, 1, 1, -1);
}

}  // namespace korv::qt
