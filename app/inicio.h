// Unit Inicio: the splash window. The start-up shows one instance of its own;
// the FormIntro of the start-up list is never shown. Each instance closes and
// frees itself when its timer fires, 2500 ms after its creation at the
// earliest and only once the event loop runs.
#pragma once

#include "platform/forms/bitmap.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/panel.h"
#include "platform/forms/timer.h"

namespace korv {

struct Programa;

class TFormIntro : public forms::Form {
 public:
  TFormIntro(forms::Application& app, Programa& p);

  forms::Panel* Panel;
  forms::Image* Imagen;
  forms::Label* Label1;
  forms::Timer* Timer1;

  // Sets the splash on top of the other windows, shows it and paints it at
  // once, without waiting for the event loop.
  void MostraIntro();
  void Timer1Timer(forms::Object* Sender);

 private:
  Programa& P;
};

// The splash's picture (296 x 195): an efficient frontier enveloping a few
// DMUs, under the program's name.
forms::Bitmap DesenhaFiguraIntro();

}  // namespace korv
