// The glyphs of the program's buttons, drawn rather than loaded: 16 x 16
// pictures on a transparent-looking face-coloured ground.
#pragma once

#include "platform/forms/bitmap.h"

namespace korv {

forms::Bitmap GlifoOk();        // a green tick
forms::Bitmap GlifoCancela();   // a red cross
forms::Bitmap GlifoSalvar();    // a diskette
forms::Bitmap GlifoEditor();    // a pencil over a line of text
forms::Bitmap GlifoCalcular();  // a calculator

}  // namespace korv
