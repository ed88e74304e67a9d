// Drawing a neutral form offscreen through the Qt peers, for tests of every
// window (also those of the headless back end):
//
//   korv::qt::RenderFormToPng(*P.Dados, "build/artifacts/dados.png");
//
// A form of the Qt back end is drawn by its own peers; a form of another back
// end (the headless one) gets peers of a private Qt back end for the drawing.
// Either way the form is drawn as it would show, also when it is hidden; a
// QApplication is made when there is none (EnsureQApplication).
#pragma once

#include <QImage>
#include <string>

#include "platform/forms/form.h"

namespace korv::qt {

// The form's client area with its menu bar, as Qt draws it.
QImage RenderForm(forms::Form& form);

// RenderForm saved as a PNG file (its folder is made when missing); false when
// it could not be written.
bool RenderFormToPng(forms::Form& form, const std::string& path);

}  // namespace korv::qt
