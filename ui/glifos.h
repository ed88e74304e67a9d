// The glyphs of the program's buttons, drawn rather than loaded: 16 x 16
// pictures on a transparent-looking face-coloured ground. One painter serves
// every window.
#pragma once

#include "platform/forms/bitmap.h"

namespace korv {

enum class Glifo {
  Ok,          // a green tick
  Cancela,     // a red cross
  Salvar,      // a diskette
  Editor,      // a pencil over a line of text
  Calcular,    // a calculator
  Fronteira,   // a frontier curve with points under it
  Padrao,      // the results table
  Pesos,       // a balance
  Benchmarks,  // a star
  Alvos,       // a target
  Voltar,      // an arrow pointing back
  Fechar,      // a cross
};

forms::Bitmap DesenhaGlifo(Glifo qual);

}  // namespace korv
