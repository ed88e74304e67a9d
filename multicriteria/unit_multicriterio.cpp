#include "multicriteria/unit_multicriterio.h"

#include <functional>

#include "multicriteria/unit_fmulticriterio.h"
#include "platform/forms/application.h"
#include "platform/forms/string_grid.h"
#include "platform/rtl/convert.h"
#include "program/programa.h"
#include "ui/campos.h"
#include "ui/glifos.h"

namespace korv {
namespace {

bool Vazio(const forms::MaskEdit& campo) { return rtl::Trim(campo.Text()).empty(); }

}  // namespace

TForm_Multi::TForm_Multi(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "Form_Multi";
  SetCaption("Multicriterio");
  SetBounds(300, 200, 320, 200);
  Color = forms::clCream;

  Btn_OK = new forms::BitBtn(this);
  Btn_OK->Name = "Btn_OK";
  Btn_OK->SetCaption("&OK");
  Btn_OK->Glyph = DesenhaGlifo(Glifo::Ok);
  Btn_OK->SetBounds(40, 116, 100, 32);
  Btn_OK->TabOrder = 0;
  Btn_OK->OnClick = std::bind_front(&TForm_Multi::Btn_OKClick, this);

  Btn_Cancelar = new forms::BitBtn(this);
  Btn_Cancelar->Name = "Btn_Cancelar";
  Btn_Cancelar->SetCaption("&Cancelar");
  Btn_Cancelar->Glyph = DesenhaGlifo(Glifo::Cancela);
  Btn_Cancelar->SetBounds(164, 116, 100, 32);
  Btn_Cancelar->TabOrder = 1;
  Btn_Cancelar->OnClick = std::bind_front(&TForm_Multi::Btn_CancelarClick, this);

  ME_Alternativas = CriaCampo("ME_Alternativas", 24, 2);
  ME_criterio = CriaCampo("ME_criterio", 64, 3);
  Lb_Alternativa = CriaRotulo("Lb_Alternativa", "Número de alternativas?", 28);
  Lb_Criterio = CriaRotulo("Lb_Criterio", "Número de critérios?", 68);
}

forms::MaskEdit* TForm_Multi::CriaCampo(const char* nome, int top, int tabOrder) {
  auto* campo = new forms::MaskEdit(this);
  campo->Name = nome;
  campo->SetEditMask("999;1; ");
  campo->SetMaxLength(3);
  campo->SetBounds(200, top, 60, 24);
  campo->TabOrder = tabOrder;
  return campo;
}

forms::Label* TForm_Multi::CriaRotulo(const char* nome, const char* texto, int top) {
  auto* rotulo = new forms::Label(this);
  rotulo->Name = nome;
  rotulo->SetCaption(texto);
  rotulo->SetBounds(24, top, 170, 18);
  return rotulo;
}

// A blank field is reported first, alternatives before criteria. A calculation
// holds at most 20 alternatives and 20 criteria, so larger counts are refused
// here, before they reach the matrix.
const char* TForm_Multi::Recusa() const {
  if (Vazio(*ME_Alternativas)) return MsgIndiqueAlternativas;
  if (Vazio(*ME_criterio)) return MsgIndiqueCriterios;
  if (ContagemDoCampo(*ME_Alternativas) > MaxAlternativas) return MsgMaxAlternativas;
  if (ContagemDoCampo(*ME_criterio) > MaxCriterios) return MsgMaxCriterios;
  return nullptr;
}

// A refused count leaves the matrix as it was; the matrix window is shown and
// the dialog closes either way.
void TForm_Multi::Btn_OKClick(forms::Object*) {
  if (const char* mensagem = Recusa()) {
    P.Application.MessageDlg(mensagem, forms::mtError, forms::mbOK);
  } else {
    PreparaMatriz(ContagemDoCampo(*ME_Alternativas), ContagemDoCampo(*ME_criterio));
  }
  P.Frm_Matriz_Multicriterio->Show();
  Close();
}

void TForm_Multi::Btn_CancelarClick(forms::Object*) { Close(); }

// Every data cell of the new layout is empty; the corner cell is not written.
void TForm_Multi::PreparaMatriz(int alternativas, int criterios) {
  forms::StringGrid& grade = *P.Frm_Matriz_Multicriterio->SG_Multicriterio;
  grade.SetRowCount(alternativas + 1);
  grade.SetColCount(criterios + 1);
  for (int i = 1; i <= alternativas; ++i) grade.SetRowText(i, NomeAlternativa(i));
  for (int j = 1; j <= criterios; ++j) grade.SetColText(j, "Critério_" + rtl::IntToStr(j));
}

}  // namespace korv
