// Unit Result: the window FormResult, the efficiency of every DMU after a DEA
// run, in a standard view (the standard efficiency) and an inverted view (the
// standard, inverted, composite and normalised composite efficiencies). Its
// buttons open the weights, benchmarks and targets windows, write the results
// file and lead back to the data window. The main menu's "Fronteira Padrão" and
// "Fronteira Invertida" (app/principal.cpp) switch it too.
#pragma once

#include <string>

#include "model/dea_types.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TFormResult : public forms::Form {
 public:
  TFormResult(forms::Application& app, Programa& p);

  forms::Label* LblEficiencia;
  forms::StringGrid* StGResult;
  forms::BitBtn* BitBtn_Pesim;  // "Fronteira Invertida"
  forms::BitBtn* BitBtnPadrao;  // "Fronteira padrão"
  forms::BitBtn* BitBtnPesos;
  forms::BitBtn* BitBtnBench;
  forms::BitBtn* BitBtnAlvos;
  forms::BitBtn* BBtnSalvRes;
  forms::BitBtn* BitBtnVoltar;
  forms::Label* LblNorm;
  forms::SaveDialog* SDialogResult;

  // Runs each time the hidden window is shown: converts the optima of the last
  // run into efficiencies and builds the standard view.
  void FormShow(forms::Object* Sender);
  void BitBtn_PesimClick(forms::Object* Sender);
  void BitBtnPadraoClick(forms::Object* Sender);
  void BitBtnVoltarClick(forms::Object* Sender);
  void BitBtnPesosClick(forms::Object* Sender);
  void BitBtnBenchClick(forms::Object* Sender);
  void BitBtnAlvosClick(forms::Object* Sender);
  // "&Salvar": the results file (results/arquivo_result.h).
  void BBtnSalvResClick(forms::Object* Sender);

  // Parts of the views that the main menu's frontier items share.
  // Standard-view buttons: the inverted view and the detail windows enabled,
  // "Fronteira padrão" disabled; `invertida` the other way round.
  void HabilitaBotoes(bool invertida);
  // The label of a view switch: "Eficiência modelo " (standard) or
  // "Eficiências modelo " (inverted), then the model and orientation chosen in
  // the data window now, the model without a comma.
  void RotuloVista(bool invertida);
  // The inverted view's columns for DMUs 1..NumDMU: "Invertida" and
  // "Composta", and "Composta*" when `normalizada` is given, numbers of
  // `digitos` significant digits.
  void PreencheVistaInvertida(const model::TVetDMU& invertida, const model::TVetDMU& composta,
                              const model::TVetDMU* normalizada, int digitos);
  // Steps of the standard view shared by the button and the menu: buttons,
  // label, two columns and the menu's frontier items.
  void VistaPadrao();

 private:
  void MontaGrade();
  Programa& P;
};

}  // namespace korv
