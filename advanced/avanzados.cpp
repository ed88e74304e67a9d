#include "advanced/avanzados.h"

#include <functional>

#include "advanced/problema_completo.h"
#include "advanced/rpesos.h"
#include "advanced/virtuais.h"
#include "app/principal.h"
#include "app/unit_dados.h"
#include "engine/limites.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "program/programa.h"
#include "ui/campos.h"

namespace korv {

namespace {
constexpr int ItemRegiaoSeguranca = 0;
constexpr int ItemVirtuais = 1;
}  // namespace

VariaveisDoProblema ContagensDoProblema(const Programa& p) {
  VariaveisDoProblema v;
  ContagensCompletas(p, v.Inputs, v.Outputs);
  return v;
}

void VerificaContagensDoProblema(const Programa& p) {
  const VariaveisDoProblema v = ContagensDoProblema(p);
  engine::VerificaDimensoes(p.NumDMU, v.Inputs, v.Outputs);
}

TFormAvanz::TFormAvanz(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "FormAvanz";
  SetCaption("Opções Avançadas");
  BorderIcons = forms::biSystemMenu;
  BorderStyle = forms::bsSingle;
  FormStyle = forms::fsStayOnTop;
  Color = forms::clCream;
  // Below the main menu bar, which a window at the corner would cover.
  Left = 200;
  Top = 120;
  ClientWidth = 340;
  ClientHeight = 190;

  // Created in tab order; the label takes no focus.
  RGTipoRest = new forms::RadioGroup(this);
  RGTipoRest->Name = "RGTipoRest";
  RGTipoRest->SetCaption(" Tipo de Restrição ");
  RGTipoRest->Items.Add("Região de Segurança");
  RGTipoRest->Items.Add("Virtuais");
  RGTipoRest->SetItemIndex(ItemRegiaoSeguranca);
  RGTipoRest->SetBounds(12, 12, 160, 105);

  MskNRest = new forms::MaskEdit(this);
  MskNRest->Name = "MskNRest";
  MskNRest->SetEditMask("!99;1; ");
  MskNRest->SetMaxLength(2);
  MskNRest->SetText("  ");
  MskNRest->SetBounds(276, 20, 40, 24);

  RGrNorm = new forms::RadioGroup(this);
  RGrNorm->Name = "RGrNorm";
  RGrNorm->SetCaption(" Normalização ");
  RGrNorm->Items.Add("Não");
  RGrNorm->Items.Add("Sim");
  RGrNorm->Columns = 2;
  RGrNorm->SetItemIndex(0);
  RGrNorm->SetBounds(188, 60, 140, 57);

  BitBtnCalc = new forms::BitBtn(this);
  BitBtnCalc->Name = "BitBtnCalc";
  BitBtnCalc->SetCaption("&Ok");
  BitBtnCalc->SetBounds(60, 140, 100, 32);

  BitBtnCanc = new forms::BitBtn(this);
  BitBtnCanc->Name = "BitBtnCanc";
  BitBtnCanc->SetCaption("Cancela&r");
  BitBtnCanc->SetBounds(180, 140, 100, 32);

  LblNRest = new forms::Label(this);
  LblNRest->Name = "LblNRest";
  LblNRest->SetCaption("Número de Restrições");
  LblNRest->WordWrap = true;
  LblNRest->AutoSize = false;
  LblNRest->SetBounds(188, 14, 84, 36);

  RGTipoRest->OnClick = std::bind_front(&TFormAvanz::RGTipoRestClick, this);
  MskNRest->OnKeyPress = std::bind_front(&TFormAvanz::MskNRestKeyPress, this);
  BitBtnCalc->OnClick = std::bind_front(&TFormAvanz::BitBtnCalcClick, this);
  BitBtnCanc->OnClick = std::bind_front(&TFormAvanz::BitBtnCancClick, this);
}

bool TFormAvanz::NormalizacaoEscolhida() const { return RGrNorm->ItemIndex() == 1; }

void TFormAvanz::BitBtnCalcClick(forms::Object*) {
  // Counts beyond the limits never reach the restriction structures.
  VerificaContagensDoProblema(P);
  if (RGTipoRest->ItemIndex() == ItemVirtuais) {
    AbreVirtuais();
  } else {
    AbreRegiaoSeguranca(ContagemDoCampo(*MskNRest));
  }
}

void TFormAvanz::AbreRegiaoSeguranca(int contagem) {
  if (contagem <= 0 || contagem > model::MaxRestricoes) {
    // A refused count leaves no restriction rows in force.
    P.NumRestricoes = 0;
    P.Application.ShowMessage(contagem <= 0 ? MsgIndiqueRestricoes : MsgMaximoRestricoes);
    MskNRest->SetFocus();
    return;
  }
  // Only the kind just chosen is in force: the virtual-weight limits go.
  P.NumRestricoes = contagem;
  P.NumRestrVirtuais = 0;
  P.FormVirtual->Hide();
  // Showing a visible window lays nothing out, yet its grid must have one row
  // per restriction now in force: "&Ok " reads exactly those rows.
  if (P.FormRPesos->Visible()) P.FormRPesos->FormShow(this);
  P.FormRPesos->Show();
  Hide();
}

void TFormAvanz::AbreVirtuais() {
  // The count field is hidden with "Virtuais": no assurance-region rows stay
  // in force from a count typed there before.
  P.NumRestricoes = 0;
  P.FormRPesos->Hide();
  P.FormVirtual->Show();
}

void TFormAvanz::BitBtnCancClick(forms::Object*) {
  P.Dados->CBoxAvanc->SetItemIndex(0);
  RGTipoRest->SetItemIndex(ItemRegiaoSeguranca);
  P.NumRestricoes = 0;
  P.NumRestrVirtuais = 0;
  // The entry ends here: an entry window left open would put restrictions in
  // force behind the advanced choice "Nenhum".
  P.FormRPesos->Hide();
  P.FormVirtual->Hide();
  Close();
  P.Form_Inicial->Nenhum1->SetChecked(true);
}

void TFormAvanz::RGTipoRestClick(forms::Object*) {
  const bool regiao = RGTipoRest->ItemIndex() != ItemVirtuais;
  RGrNorm->SetVisible(regiao);
  LblNRest->SetVisible(regiao);
  MskNRest->SetVisible(regiao);
  // Code can switch the type while the window is hidden; the count field then
  // cannot take the focus, and nobody asked for it.
  if (regiao && MskNRest->CanFocus()) MskNRest->SetFocus();
}

void TFormAvanz::MskNRestKeyPress(forms::Object*, char& Key) {
  if (Key == forms::keys::Enter) BitBtnCalc->SetFocus();
}

}  // namespace korv
