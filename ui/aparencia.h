// The look helpers every window may use.
#pragma once

#include <string>

#include "platform/forms/bitmap.h"
#include "platform/forms/types.h"

namespace korv::forms {
class BitBtn;
class Label;
class StringGrid;
}  // namespace korv::forms

namespace korv::ui {

// The look the windows share: colours, font, grids, labels, bitmap buttons.
inline constexpr forms::Color CorFundo = forms::clCream;
inline constexpr forms::Color CorFixa = forms::clMoneyGreen;
inline constexpr forms::Color CorTexto = forms::clNavy;
inline constexpr const char* FonteJanelas = "Verdana";

// A read-only grid with one fixed row and column in the windows' colours.
void AparenciaGrade(forms::StringGrid& grade);
// A bold navy Verdana label.
void AparenciaRotulo(forms::Label& rotulo);
// A bitmap button with its caption, hint (shown when the pointer rests on it)
// and glyph.
void PreparaBotao(forms::BitBtn& botao, const std::string& caption, const std::string& hint,
                  forms::Bitmap glifo);

}  // namespace korv::ui
