// Drawing a window of the program offscreen through the Qt peers to a PNG file
// under the build folder, so a person can look at it, and checking the picture.
//
// The leak checker of the sanitizer build is told about the font library's
// process-long cache by the Qt back end itself (qt_application.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/string_grid.h"

namespace korv::teste {

// Draws `janela` into the PNG file `caminho` and checks the picture: drawn,
// larger than 100 x 100 and not one plain colour, and the file written and read
// back at no less than half the form's size.
void EsperaDesenho(forms::Form& janela, const std::string& caminho);

// The texts of row `linha` of the grid that do not fit their column when drawn
// in the grid's font as the Qt back end draws it (two pixels in from the
// cell's left edge, one for the grid line), trailing blanks left out.
std::vector<std::string> TextosCortados(const forms::StringGrid& grade, int linha);

// Whether every column of the grid shows without horizontal scrolling.
bool ColunasCabem(const forms::StringGrid& grade);

}  // namespace korv::teste
