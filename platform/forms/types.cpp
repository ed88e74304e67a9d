/*
 * Supplies the base font and lays a control's partly set font over an inherited one.
 */
#include "platform/forms/types.h"

namespace korv::forms {

FontSpec DefaultFont() { return FontSpec{"Tahoma", 11, clWindowText, false, false, false}; }

// A field set to false still counts as set, so Bold = false turns off an inherited bold.
FontSpec Resolve(const Font& font, const FontSpec& inherited) {
  FontSpec spec = inherited;
  if (font.Name) spec.Name = *font.Name;
  if (font.Height) spec.Height = *font.Height;
  if (font.Color) spec.Color = *font.Color;
  if (font.Bold) spec.Bold = *font.Bold;
  if (font.Italic) spec.Italic = *font.Italic;
  if (font.Underline) spec.Underline = *font.Underline;
  return spec;
}

}  // namespace korv::forms
