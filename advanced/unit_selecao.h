// Unit UnitSelecao: the variable-selection window FormSelecao. The data
// window's choice "Seleção de Variáveis" opens it and fills its two read-only
// fields; "&Calcular" runs the stepwise selection on the current data and
// hands the selected model to the results window.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/edit.h"
#include "platform/forms/form.h"
#include "platform/forms/group_box.h"
#include "platform/forms/label.h"

namespace korv {

struct Programa;

class TFormSelecao : public forms::Form {
 public:
  TFormSelecao(forms::Application& app, Programa& p);

  forms::GroupBox* GroupBox1;  // "Descrição dos Objetos "
  forms::Label* Label1;        // "MODELO"
  forms::Edit* edtmodelo;      // "CCR" or "BCC", written by the opener
  forms::Label* Label2;        // "ORIENTAÇÃO"
  forms::Edit* edtorientacao;  // "input" or "output", written by the opener
  forms::GroupBox* GroupBox2;  // "Escolha do Decisor": the fixed starting pair
  forms::Label* Label3;        // "Input 1 "
  forms::Label* Label4;        // "Output 1"
  forms::BitBtn* BitBtn1;      // "&Calcular"
  forms::BitBtn* BitBtn2;      // cancel

  // "&Calcular": the whole selection, then the results window.
  void BitBtn1Click(forms::Object* Sender);
  // Cancel: back to the data window with its first items chosen.
  void BitBtn2Click(forms::Object* Sender);

 private:
  void CriaDescricao();
  void CriaEscolha();
  void CriaBotoes();

  Programa& P;
};

}  // namespace korv
