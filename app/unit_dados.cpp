/*
 * Runs the data window, where the problem's names and values are shown in a grid and the model,
 * orientation and advanced option are chosen from three lists. Each choice is mirrored in the main
 * menu's radio items, while showing and closing the window switch the related menu entries on and
 * off. "&Calcular" restores and checks the full problem, then hands it either to the
 * cross-evaluation window or to the engine, whose outcome the results window shows. The
 * restriction counts in the shared program state are cleared whenever an advanced choice makes
 * them obsolete.
 */
#include "app/unit_dados.h"

#include <functional>

#include "advanced/av_cruz.h"
#include "advanced/avanzados.h"
#include "advanced/problema_completo.h"
#include "advanced/unit_selecao.h"
#include "app/arquivo_dados.h"
#include "app/editor.h"
#include "app/principal.h"
#include "engine/dea_run.h"
#include "engine/limites.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/forms/radio_group.h"
#include "program/programa.h"
#include "results/result.h"
#include "ui/glifos.h"

namespace korv {
namespace {

// Positions in CBoxAvanc, in the order CriaEscolhas adds its texts. The main menu handlers also
// set these positions as plain numbers, so reordering the list means changing all three places.
constexpr int ItemNenhum = 0;
constexpr int ItemRestricao = 1;
constexpr int ItemAvaliacaoCruzada = 2;
constexpr int ItemSelecao = 3;

void FonteTitulo(forms::Control& c) {
  c.Font.Name = "Verdana";
  c.Font.Height = 13;
  c.Font.Bold = true;
  c.Font.Color = forms::clNavy;
}

forms::Label* Rotulo(forms::Control* pai, const char* nome, const char* texto, int left, int top) {
  auto* l = new forms::Label(pai);
  l->Name = nome;
  l->SetCaption(texto);
  l->SetBounds(left, top, 150, 18);
  FonteTitulo(*l);
  return l;
}

// Makes a list from which the user can only pick. The first entry is selected after the entries
// are added, and the caller attaches OnClick afterwards, so no click handler can run while the
// window is still half built.
forms::ComboBox* Lista(forms::Control* pai, const char* nome,
                       std::initializer_list<const char*> itens, int left, int top, int tabOrder) {
  auto* c = new forms::ComboBox(pai);
  c->Name = nome;
  c->Style = forms::csDropDownList;
  for (const char* item : itens) c->Items.Add(item);
  c->SetItemIndex(0);
  c->SetBounds(left, top, 148, 24);
  c->TabOrder = tabOrder;
  return c;
}

// All buttons share one row. Callers step `left` by 112, which leaves 8 pixels between buttons 104
// wide: 8, 120, 232, 344, 456.
forms::BitBtn* Botao(forms::Control* pai, const char* nome, const char* caption, int left,
                     int tabOrder) {
  auto* b = new forms::BitBtn(pai);
  b->Name = nome;
  b->SetCaption(caption);
  b->SetBounds(left, 376, 104, 32);
  b->TabOrder = tabOrder;
  return b;
}

}  // namespace

// Brings typed cells into the problem. For data loaded from a file it does nothing, so the grid's
// text does not replace the values already held.
void LeValoresDigitados(Programa& p) {
  if (!p.DadosDeArquivo) engine::LeDadosGrade(p, VistaStgDados(*p.Dados->StgDados));
}

TDados::TDados(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "Dados";
  SetCaption("Entrada de Dados");
  SetBounds(120, 90, 728, 460);
  Color = forms::clCream;
  Font.Name = "Verdana";
  FormStyle = forms::fsStayOnTop;
  ShowHint = true;
  CriaGrade();
  CriaEscolhas();
  CriaBotoes();

  SDialogDados = new forms::SaveDialog(this);
  SDialogDados->Name = "SDialogDados";
  SDialogDados->Filter = "Documentos de texto|*.txt|Arquivo de Excell|*.xls|Todos os arquivos|*.*";
  SDialogDados->Options = forms::ofOverwritePrompt | forms::ofEnableSizing;

  OnShow = std::bind_front(&TDados::FormShow, this);
  OnClose = std::bind_front(&TDados::FormClose, this);
}

void TDados::CriaGrade() {
  StxNome = new forms::StaticText(this);
  StxNome->Name = "StxNome";
  StxNome->SetCaption("Matriz de Dados");
  StxNome->AutoSize = false;
  StxNome->Alignment = forms::taCenter;
  StxNome->SetBounds(8, 6, 540, 20);
  FonteTitulo(*StxNome);

  StgDados = new forms::StringGrid(this);
  StgDados->Name = "StgDados";
  StgDados->SetBounds(8, 30, 540, 334);
  StgDados->DefaultColWidth = 75;
  StgDados->DefaultRowHeight = 24;
  StgDados->FixedColor = forms::clMoneyGreen;
  StgDados->Font.Name = "Verdana";
  StgDados->Font.Height = 12;
  StgDados->Font.Color = forms::clNavy;
  StgDados->SetOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                       forms::goHorzLine | forms::goRangeSelect | forms::goColSizing |
                       forms::goEditing | forms::goTabs);
  // Tab order runs from the grid (0) through the three lists (1 to 3) to "&Calcular" (4), whatever
  // the order in which the buttons are created.
  StgDados->TabOrder = 0;
  StgDados->OnKeyPress = std::bind_front(&TDados::StgDadosKeyPress, this);
}

void TDados::CriaEscolhas() {
  lblModelo = Rotulo(this, "lblModelo", "Modelo", 560, 44);
  CBoxModelo = Lista(this, "CBoxModelo", {"CCR (CRS)", "BCC (VRS)"}, 560, 64, 1);
  CBoxModelo->OnClick = std::bind_front(&TDados::CBoxModeloClick, this);
  LblOrient = Rotulo(this, "LblOrient", "Orientação", 560, 112);
  CBoxOrient = Lista(this, "CBoxOrient", {"Input", "Output"}, 560, 132, 2);
  CBoxOrient->OnClick = std::bind_front(&TDados::CBoxOrientClick, this);
  Lblavanz = Rotulo(this, "Lblavanz", "Avançado", 560, 180);
  CBoxAvanc = Lista(this, "CBoxAvanc",
                    {"Nenhum", "Restrição aos pesos", "Avaliação Cruzada", "Seleção de Variáveis"},
                    560, 200, 3);
  CBoxAvanc->OnClick = std::bind_front(&TDados::CBoxAvancClick, this);
}

void TDados::CriaBotoes() {
  BitBtnEditor = Botao(this, "BitBtnEditor", "&Editor", 8, 6);
  BitBtnEditor->Hint = "Editar";
  BitBtnEditor->Glyph = DesenhaGlifo(Glifo::Editor);
  BitBtnEditor->OnClick = std::bind_front(&TDados::BitBtnEditorClick, this);

  BBtnSalvar = Botao(this, "BBtnSalvar", "&Salvar", 120, 7);
  BBtnSalvar->Hint = "Salvar os resultados";
  BBtnSalvar->Cursor = forms::crHandPoint;
  BBtnSalvar->Glyph = DesenhaGlifo(Glifo::Salvar);
  BBtnSalvar->OnClick = std::bind_front(&TDados::BBtnSalvarClick, this);

  BitBtnCancel = Botao(this, "BitBtnCancel", "Cancela&r", 232, 5);
  BitBtnCancel->Glyph = DesenhaGlifo(Glifo::Cancela);
  BitBtnCancel->OnClick = std::bind_front(&TDados::BitBtnCancelClick, this);

  BitBtnOK2 = Botao(this, "BitBtnOK2", "&Calcular", 344, 4);
  BitBtnOK2->Glyph = DesenhaGlifo(Glifo::Calcular);
  BitBtnOK2->OnClick = std::bind_front(&TDados::BitBtnOK2Click, this);

  btMulti2 = Botao(this, "btMulti2", "Multicritério", 456, 8);
  btMulti2->OnClick = std::bind_front(&TDados::btMulti2Click, this);

  // Buttons of a layout the window never switches to.
  BitBtnMult = Botao(this, "BitBtnMult", "Multicriterio", 568, 9);
  BitBtnMult->Hide();
  BitBtnDEA = Botao(this, "BitBtnDEA", "DEA ", 568, 10);
  BitBtnDEA->Hide();
  BitBtnOKMult = Botao(this, "BitBtnOKMult", "&OK", 568, 11);
  BitBtnOKMult->Glyph = DesenhaGlifo(Glifo::Ok);
  BitBtnOKMult->Hide();
}

// Needs the main window to exist already, since its menu items are reached through P.Form_Inicial.
// FormClose undoes the menu changes made here.
void TDados::FormShow(forms::Object*) {
  Color = forms::clCream;
  TForm_Inicial& m = *P.Form_Inicial;
  m.Editor->SetEnabled(true);
  m.Modelo->SetEnabled(true);
  m.Orientacao->SetEnabled(true);
  m.Avancado1->SetEnabled(true);
  m.RestPesos->SetEnabled(true);
  m.Nenhum1->SetEnabled(true);
}

void TDados::FormClose(forms::Object*, forms::CloseAction&) {
  TForm_Inicial& m = *P.Form_Inicial;
  m.Editor->SetEnabled(false);
  m.Modelo->SetEnabled(false);
  m.Orientacao->SetEnabled(false);
  m.Avancado1->SetEnabled(false);
  m.Nenhum1->SetEnabled(false);
  m.RestPesos->SetEnabled(false);
}

void TDados::BitBtnCancelClick(forms::Object*) { Close(); }

void TDados::BitBtnEditorClick(forms::Object*) { MostraEditor(P); }

void TDados::btMulti2Click(forms::Object*) {
  P.Form_Multi->Show();
  Close();
}

// Enter moves along the row and wraps to the next one; from the last cell the
// focus goes to "&Calcular" (without pressing it). The key goes on to the grid,
// which opens or closes its cell editor.
void TDados::StgDadosKeyPress(forms::Object*, char& Key) {
  if (Key != forms::keys::Enter) return;
  // Column 0 and row 0 hold the names, so values start at cell (1, 1). With 5 columns and 4 rows,
  // Enter goes from (4, 1) to (1, 2) and from (2, 3) to (3, 3); (4, 3) is the last cell.
  const int ultimaColuna = StgDados->ColCount() - 1;
  const int ultimaLinha = StgDados->RowCount() - 1;
  const int c = StgDados->Col();
  const int r = StgDados->Row();
  if (c == ultimaColuna && r != ultimaLinha) {
    StgDados->MoveTo(1, r + 1);
  } else if (c != ultimaColuna) {
    StgDados->MoveTo(c + 1, r);
  } else {
    // One value column or one DMU row: the current cell stays where it is.
    if (ultimaColuna != 1 && ultimaLinha != 1) StgDados->MoveTo(1, 1);
    BitBtnOK2->SetFocus();
  }
}

// Called when BCC or output is chosen, here or in the main menu, because the cross-evaluation is
// offered only with CCR and input. With any other advanced option it returns at once, so weight
// restrictions survive a change of model or orientation.
void TDados::DeixaAvaliacaoCruzada() {
  if (CBoxAvanc->ItemIndex() != ItemAvaliacaoCruzada) return;
  // Setting the index does not run CBoxAvancClick, so the counts and the menu are brought into
  // line by hand.
  CBoxAvanc->SetItemIndex(ItemNenhum);
  P.NumRestricoes = 0;
  P.NumRestrVirtuais = 0;
  P.Form_Inicial->Nenhum1->SetChecked(true);
}

// Any index but 1 counts as CCR, the entry selected at creation; OrientacaoEscolhida treats input
// the same way.
engine::Modelo TDados::ModeloEscolhido() const {
  return CBoxModelo->ItemIndex() == 1 ? engine::Modelo::BCC : engine::Modelo::CCR;
}

engine::Orientacao TDados::OrientacaoEscolhida() const {
  return CBoxOrient->ItemIndex() == 1 ? engine::Orientacao::Output : engine::Orientacao::Input;
}

// Cells takes the column first, then the row. NomeDMU(2) reads column 0, row 2, so DMUs count from
// 1, as do the columns in NomeColuna.
std::string TDados::NomeDMU(int i) const { return StgDados->Cells(0, i); }

std::string TDados::NomeColuna(int c) const { return StgDados->Cells(c, 0); }

std::string TDados::TextoValor(int c, int r) const { return StgDados->Cells(c, r); }

// Includes the row of names: a grid with 5 DMUs has 6 rows. ColunasGrade likewise includes the
// column of names.
int TDados::LinhasGrade() const { return StgDados->RowCount(); }

int TDados::ColunasGrade() const { return StgDados->ColCount(); }

void TDados::CBoxModeloClick(forms::Object*) {
  if (CBoxModelo->ItemIndex() == 0) {
    P.Form_Inicial->CCRCRS1->SetChecked(true);
  } else {
    DeixaAvaliacaoCruzada();
    P.Form_Inicial->BCCVRS1->SetChecked(true);
  }
}

void TDados::CBoxOrientClick(forms::Object*) {
  if (CBoxOrient->ItemIndex() == 0) {
    P.Form_Inicial->Input1->SetChecked(true);
  } else {
    DeixaAvaliacaoCruzada();
    P.Form_Inicial->Output1->SetChecked(true);
  }
}

// Also called directly by the main menu after it has set the index, so it must rely on the list's
// state and not on the sender.
void TDados::CBoxAvancClick(forms::Object*) {
  TForm_Inicial& m = *P.Form_Inicial;
  switch (CBoxAvanc->ItemIndex()) {
    case ItemRestricao:
      P.FormAvanz->Show();
      m.RestPesos->SetChecked(true);
      // Choosing restrictions starts from none: those counted before are dropped, even when this
      // option was already active.
      P.NumRestricoes = 0;
      P.NumRestrVirtuais = 0;
      P.FormAvanz->RGTipoRest->SetItemIndex(0);
      break;
    case ItemAvaliacaoCruzada:
      // Forces the one combination the cross-evaluation goes with, in both the lists and the menu.
      CBoxModelo->SetItemIndex(0);
      CBoxOrient->SetItemIndex(0);
      m.CCRCRS1->SetChecked(true);
      m.Input1->SetChecked(true);
      m.AvCruzada->SetChecked(true);
      P.NumRestricoes = 0;
      P.NumRestrVirtuais = 0;
      // The options window stays hidden; its type goes back to the first
      // item so that its controls show again the next time it opens.
      P.FormAvanz->RGTipoRest->SetItemIndex(0);
      break;
    case ItemSelecao:
      Close();
      P.FormSelecao->Show();
      // The selection window gets the choices as text in disabled fields, so they can be read
      // there but changed only here.
      P.FormSelecao->edtmodelo->SetText(CBoxModelo->ItemIndex() == 0 ? "CCR" : "BCC");
      P.FormSelecao->edtorientacao->SetText(CBoxOrient->ItemIndex() == 1 ? "output" : "input");
      P.FormSelecao->edtmodelo->SetEnabled(false);
      P.FormSelecao->edtorientacao->SetEnabled(false);
      break;
    default:
      P.NumRestricoes = 0;
      P.NumRestrVirtuais = 0;
      m.Nenhum1->SetChecked(true);
      break;
  }
}

void TDados::BitBtnOK2Click(forms::Object*) {
  // After a variable selection the counts and MatDados describe the selected
  // model; every run works on the full problem the grid shows.
  RestauraProblemaCompleto(P);
  // Its result is not used, so only an exception can stop the click here. It must follow the
  // restoring, or it would check the reduced model instead of the one about to run.
  engine::VerificaProblema(P);
  // Only index 2 leads to the cross-evaluation; 0, 1 and 3 all take the ordinary run.
  if (CBoxAvanc->ItemIndex() == ItemAvaliacaoCruzada) {
    AvaliacaoCruzada();
  } else {
    RodaDEA();
  }
}

// The cross-evaluation window's show handler runs the whole evaluation; the
// data window closes and the menu keeps "Orientação" and "Avançado" reachable.
void TDados::AvaliacaoCruzada() {
  // Close has to come before the two SetEnabled calls below, because FormClose disables both menus
  // and would undo them.
  P.FormAvCruz->Show();
  Close();
  P.Form_Inicial->Avancado1->SetEnabled(true);
  P.Form_Inicial->Orientacao->SetEnabled(true);
}

// The engine's run, then the window steps: virtual-weight rows close the data
// window, and the results window shows what the run left.
void TDados::RodaDEA() {
  const bool normalizar = P.FormAvanz->NormalizacaoEscolhida();
  // The scale is stored before the results window is shown. If the run throws, the old scale stays
  // and neither window step below happens.
  P.EscalaPadrao =
      engine::ExecutaDEA(P, VistaStgDados(*StgDados), ModeloEscolhido(), OrientacaoEscolhida(),
                         normalizar, engine::ThreadsDaMaquina());
  if (engine::UsaLinhasVirtuais(P)) Close();
  P.FormResult->Show();
}

// "&Salvar": writes the full problem the grid shows, also after a variable
// selection has narrowed MatDados and the counts.
void TDados::BBtnSalvarClick(forms::Object*) {
  // Restoring and checking come before the dialog, so a refused problem is reported before a name
  // is asked for. The restored problem stays in place even if the dialog is cancelled.
  RestauraProblemaCompleto(P);
  engine::VerificaProblema(P);
  SDialogDados->FileName = "*.txt";
  if (!SDialogDados->Execute()) return;
  // Recorded only once the dialog is confirmed; cancelling keeps the name of the previous save.
  P.NomeArqSalvo = SDialogDados->FileName;
  SalvaArquivoDados(P, P.NomeArqSalvo);
}

}  // namespace korv
