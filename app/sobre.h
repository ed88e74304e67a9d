// Unit sobre: the about box. Each "Sobre" makes a new one, shows it modally and
// frees it; the FormSobre of the start-up list is never shown.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace korv {

struct Programa;

class TFormSobre : public forms::Form {
 public:
  TFormSobre(forms::Application& app, Programa& p);

  forms::Label* LblPrograma;
  forms::Label* LblDescricao;
  forms::Label* LblAutores;
  forms::Label* LblContato;
  forms::BitBtn* BitBtn1;  // "&Ok "

  void BitBtn1Click(forms::Object* Sender);

 private:
  forms::Label* CriaTexto(const char* nome, const char* texto, int top, int altura);

  [[maybe_unused]] Programa& P;
};

// A new about box, shown modally (the other windows take no input meanwhile)
// and freed when it closes.
void MostraSobre(Programa& p);

}  // namespace korv
