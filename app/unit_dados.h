// Unit UnitDados: the data window Dados. Its grid StgDados holds the problem as
// the user sees it (names and values as text) and its combo boxes the model,
// orientation and advanced choices that every run and display reads.
#pragma once

#include <string>

#include "engine/blocos_lp.h"
#include "engine/vista_grade.h"
#include "platform/forms/bit_btn.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/static_text.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

class TDados : public forms::Form {
 public:
  TDados(forms::Application& app, Programa& p);

  forms::StaticText* StxNome;
  forms::StringGrid* StgDados;
  forms::Label* lblModelo;
  forms::ComboBox* CBoxModelo;  // 0 "CCR (CRS)", 1 "BCC (VRS)"
  forms::Label* LblOrient;
  forms::ComboBox* CBoxOrient;  // 0 "Input", 1 "Output"
  forms::Label* Lblavanz;
  // 0 "Nenhum", 1 "Restrição aos pesos", 2 "Avaliação Cruzada",
  // 3 "Seleção de Variáveis"
  forms::ComboBox* CBoxAvanc;
  forms::BitBtn* BitBtnEditor;
  forms::BitBtn* BBtnSalvar;
  forms::BitBtn* BitBtnCancel;
  forms::BitBtn* BitBtnOK2;  // "&Calcular"
  forms::BitBtn* btMulti2;
  forms::BitBtn* BitBtnMult;    // never visible
  forms::BitBtn* BitBtnDEA;     // never visible
  forms::BitBtn* BitBtnOKMult;  // never visible
  forms::SaveDialog* SDialogDados;

  void FormShow(forms::Object* Sender);
  void FormClose(forms::Object* Sender, forms::CloseAction& Action);
  void BitBtnCancelClick(forms::Object* Sender);
  void BitBtnEditorClick(forms::Object* Sender);
  void btMulti2Click(forms::Object* Sender);
  void StgDadosKeyPress(forms::Object* Sender, char& Key);
  void CBoxModeloClick(forms::Object* Sender);
  void CBoxOrientClick(forms::Object* Sender);
  // Also run by the main menu's "Restrições aos pesos" and "Avaliação Cruzada".
  void CBoxAvancClick(forms::Object* Sender);
  // "&Calcular": the DEA run, or the cross evaluation.
  void BitBtnOK2Click(forms::Object* Sender);
  // "&Salvar": the data-file writer (app/arquivo_dados.h).
  void BBtnSalvarClick(forms::Object* Sender);

  // A choice of "BCC (VRS)" or "Output" drops the cross evaluation, which only
  // computes CCR in input orientation: the advanced choice becomes "Nenhum"
  // with no restriction in force, and its menu mark follows. Any other
  // advanced choice stays, with its counts.
  void DeixaAvaliacaoCruzada();

  // The model and the orientation chosen in the combo boxes now: what every
  // run and every results window works with.
  engine::Modelo ModeloEscolhido() const;
  engine::Orientacao OrientacaoEscolhida() const;

  // The data grid holds the problem's names as typed or loaded: the heading of
  // row i (the DMU's name; 0 is the corner title), the heading of column c (the
  // variable's name), and a value cell's text as it stands.
  std::string NomeDMU(int i) const;
  std::string NomeColuna(int c) const;
  std::string TextoValor(int c, int r) const;
  // The grid's size as laid out now.
  int LinhasGrade() const;
  int ColunasGrade() const;

 private:
  void CriaGrade();
  void CriaEscolhas();
  void CriaBotoes();
  void AvaliacaoCruzada();
  void RodaDEA();

  Programa& P;
};

// The data grid as the engine reads it.
class VistaStgDados : public engine::VistaGrade {
 public:
  explicit VistaStgDados(const forms::StringGrid& grade) : grade_(grade) {}
  int RowCount() const override { return grade_.RowCount(); }
  int ColCount() const override { return grade_.ColCount(); }
  std::string Cell(int col, int row) const override { return grade_.Cells(col, row); }

 private:
  const forms::StringGrid& grade_;
};

// The values typed into the data grid become MatDados, unless the problem was
// read from a file: a run then uses MatDados as loaded.
void LeValoresDigitados(Programa& p);

}  // namespace korv
