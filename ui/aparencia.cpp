/*
 * Applies the shared colours, font and button settings to controls the caller owns. Each helper
 * overwrites the properties it sets and leaves the others, such as size and position, alone.
 */
#include "ui/aparencia.h"

#include <utility>

#include "platform/forms/bit_btn.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace korv::ui {

void AparenciaGrade(forms::StringGrid& grade) {
  grade.SetFixedRows(1);
  grade.SetFixedCols(1);
  grade.FixedColor = CorFixa;
  grade.Color = forms::clWhite;
  grade.Font.Name = FonteJanelas;
  grade.Font.Color = CorTexto;
}

void AparenciaRotulo(forms::Label& rotulo) {
  rotulo.Font.Name = FonteJanelas;
  rotulo.Font.Color = CorTexto;
  rotulo.Font.Bold = true;
}

void PreparaBotao(forms::BitBtn& botao, const std::string& caption, const std::string& hint,
                  forms::Bitmap glifo) {
  botao.SetCaption(caption);
  botao.Hint = hint;
  // Set both ways, so an empty hint also switches off an earlier one.
  botao.ShowHint = !hint.empty();
  botao.Glyph = std::move(glifo);
}

}  // namespace korv::ui
