// Unit UnitDEA: the dimensions dialog Apres, the first step of a problem typed
// by hand. Its "&OK" checks the three counts, stores them, and lays out the
// data window's grid for the new problem.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/static_text.h"

namespace korv {

struct Programa;

class TApres : public forms::Form {
 public:
  TApres(forms::Application& app, Programa& p);

  forms::StaticText* StxDMU;
  forms::StaticText* StxInp;
  forms::StaticText* StxOut;
  forms::MaskEdit* MskDMU;
  forms::MaskEdit* MskInp;
  forms::MaskEdit* MskOut;
  forms::BitBtn* BbtnOK1;
  forms::BitBtn* BitBtn1;  // "&Cancelar"

  void FormShow(forms::Object* Sender);
  void FormClose(forms::Object* Sender, forms::CloseAction& Action);
  void BbtnOK1Click(forms::Object* Sender);
  void BitBtn1Click(forms::Object* Sender);
  void MskDMUKeyPress(forms::Object* Sender, char& Key);
  void MskInpKeyPress(forms::Object* Sender, char& Key);
  void MskOutKeyPress(forms::Object* Sender, char& Key);

 private:
  forms::MaskEdit* CriaCampo(const char* nome, const char* mascara, int maximo, const char* dica,
                             int top, int tabOrder);
  forms::StaticText* CriaRotulo(const char* nome, const char* texto, int top);
  // Reports a refused count; the focus then goes to its field.
  void Recusa(const char* mensagem, forms::MaskEdit& campo);
  bool ContagensAceitas() const;
  void PreparaGrade();

  Programa& P;
};

}  // namespace korv
