#include "app/principal.h"

#include <functional>

#include "advanced/avanzados.h"
#include "app/arquivo_dados.h"
#include "app/editor.h"
#include "app/inicio.h"
#include "app/leia_me.h"
#include "app/sobre.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "engine/eficiencias.h"
#include "multicriteria/unit_multicriterio.h"
#include "platform/forms/application.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/main_menu.h"
#include "platform/forms/mask_edit.h"
#include "platform/forms/timer.h"
#include "program/programa.h"
#include "results/alv_folg.h"
#include "results/comum_result.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"

namespace korv {
namespace {

using forms::MenuItem;

// Radio groups of the DEA menu.
constexpr int GrupoModelo = 1;
constexpr int GrupoOrientacao = 2;
constexpr int GrupoAvancado = 3;

// Returns the new entry so that the caller can keep the pointer. The empty default handler serves
// separators, submenu parents and entries that have nothing to run.
MenuItem* Item(MenuItem* menu, const char* caption, const char* name, bool enabled,
               forms::NotifyEvent onClick = {}) {
  MenuItem* item = menu->Add(caption, name);
  item->SetEnabled(enabled);
  // The handler came in by value, so it is moved into the item instead of being copied once more.
  item->OnClick = std::move(onClick);
  return item;
}

MenuItem* ItemRadio(MenuItem* menu, const char* caption, const char* name, bool enabled, int grupo,
                    bool checked, forms::NotifyEvent onClick) {
  MenuItem* item = Item(menu, caption, name, enabled, std::move(onClick));
  item->RadioItem = true;
  item->GroupIndex = grupo;
  item->SetChecked(checked);
  return item;
}

// The start-up wait: an empty counting loop in which no message is processed,
// so the splash stays on the screen as painted. The counter is volatile so the
// compiler keeps the loop.
void EsperaInicial(long long rodadasExternas) {
  volatile long long contador = 0;
  // Takes rodadasExternas x RodadasEsperaInternas steps: the default 20500 x 50000 makes
  // 1,025,000,000, well within long long. With 0 rounds the body does not run and the wait ends at
  // once.
  for (long long i = 0; i < rodadasExternas; ++i) {
    for (long long j = 0; j < RodadasEsperaInternas; ++j) contador = contador + 1;
  }
}

}  // namespace

TForm_Inicial::TForm_Inicial(forms::Application& app, Programa& p) : Form(app), P(p) {
  Name = "Form_Inicial";
  SetCaption("Zebrin v3.0");
  SetBounds(0, 0, 800, 600);
  Color = forms::clGray;
  Font.Name = "Verdana";
  Font.Height = 11;
  WindowState = forms::wsMaximized;

  BarFerram = new forms::ToolBar(this);
  BarFerram->Name = "BarFerram";
  BarFerram->SetCaption("Barra de Ferramentas");
  BarFerram->Align = forms::alTop;
  BarFerram->Height = 29;
  BarFerram->Color = forms::clActiveBorder;

  StatusBar = new forms::StatusBar(this);
  StatusBar->Name = "StatusBar";
  StatusBar->AddPanel(70, forms::taCenter);
  StatusBar->AddPanel(50);

  OpenDialog = new forms::OpenDialog(this);
  OpenDialog->Name = "OpenDialog";
  OpenDialog->DefaultExt = "txt";
  OpenDialog->Filter = "Arquivos de texto|*.txt";

  MenuPrinc = new forms::MainMenu(this);
  MenuPrinc->Name = "MenuPrinc";
  // MenuPrinc must exist by now, because each of these calls adds its top-level entry to it.
  CriaMenuArquivo();
  CriaMenuEditar();
  CriaMenuDEA();
  CriaMenuMulticriterio();
  CriaMenuInformacoes();

  // Both handlers are in place before Show below, so the first showing already finds them.
  OnCreate = std::bind_front(&TForm_Inicial::FormCreate, this);
  OnShow = std::bind_front(&TForm_Inicial::FormShow, this);
  // Shown, maximised, as soon as its create handler has run.
  Show();
}

void TForm_Inicial::CriaMenuArquivo() {
  Arquivo1 = MenuPrinc->Add("&Arquivo", "Arquivo1");
  Novo1 = Item(Arquivo1, "Novo &DEA", "Novo1", true,
               std::bind_front(&TForm_Inicial::Grade1Click, this));
  NovoMulticriterio1 = Item(Arquivo1, "Novo &Multicriterio", "NovoMulticriterio1", true,
                            std::bind_front(&TForm_Inicial::NovoMulticriterio1Click, this));
  Abrir2 =
      Item(Arquivo1, "Abrir", "Abrir2", true, std::bind_front(&TForm_Inicial::Abrir1Click, this));
  // "Salvar" and "Salvar Como" are never enabled: they have nothing to run.
  Salvar1 = Item(Arquivo1, "Salvar", "Salvar1", false);
  SalvarComo1 = Item(Arquivo1, "Salvar Como", "SalvarComo1", false);
  N3 = Item(Arquivo1, "-", "N3", true);
  Importar1 = Item(Arquivo1, "Importar", "Importar1", false);
  Exportar1 = Item(Arquivo1, "Exportar", "Exportar1", false);
  N1 = Item(Arquivo1, "-", "N1", true);
  Sair1 = Item(Arquivo1, "S&air", "Sair1", true, std::bind_front(&TForm_Inicial::Sair1Click, this));
}

void TForm_Inicial::CriaMenuEditar() {
  Editar1 = MenuPrinc->Add("&Editar", "Editar1");
  Copiar = Item(Editar1, "Copiar", "Copiar", false);
  Colar1 = Item(Editar1, "Colar", "Colar1", false);
  N4 = Item(Editar1, "-", "N4", true);
  Editor =
      Item(Editar1, "Editor", "Editor", false, std::bind_front(&TForm_Inicial::EditorClick, this));
}

void TForm_Inicial::CriaMenuDEA() {
  Opes1 = MenuPrinc->Add("&DEA", "Opes1");
  Modelo = Item(Opes1, "Modelo", "Modelo", false);
  CCRCRS1 = ItemRadio(Modelo, "CCR (CRS)", "CCRCRS1", true, GrupoModelo, true,
                      std::bind_front(&TForm_Inicial::CCRCRS1Click, this));
  BCCVRS1 = ItemRadio(Modelo, "BCC (VRS)", "BCCVRS1", true, GrupoModelo, false,
                      std::bind_front(&TForm_Inicial::BCCVRS1Click, this));
  Orientacao = Item(Opes1, "Orientação", "Orientacao", false);
  Input1 = ItemRadio(Orientacao, "Input", "Input1", true, GrupoOrientacao, true,
                     std::bind_front(&TForm_Inicial::Input1Click, this));
  Output1 = ItemRadio(Orientacao, "Output", "Output1", true, GrupoOrientacao, false,
                      std::bind_front(&TForm_Inicial::Output1Click, this));
  N5 = Item(Opes1, "-", "N5", true);
  FPadrao = Item(Opes1, "Fronteira Padrão", "FPadrao", false,
                 std::bind_front(&TForm_Inicial::FPadraoClick, this));
  FInvert = Item(Opes1, "Fronteira Invertida", "FInvert", false,
                 std::bind_front(&TForm_Inicial::FInvertClick, this));
  N2 = Item(Opes1, "-", "N2", true);
  Avancado1 = Item(Opes1, "Avançado", "Avancado1", false);
  Nenhum1 = ItemRadio(Avancado1, "Nenhum", "Nenhum1", false, GrupoAvancado, true,
                      std::bind_front(&TForm_Inicial::Nenhum1Click, this));
  RestPesos = ItemRadio(Avancado1, "Restrições aos pesos", "RestPesos", false, GrupoAvancado, false,
                        std::bind_front(&TForm_Inicial::RestPesosClick, this));
  AvCruzada = ItemRadio(Avancado1, "Avaliação Cruzada", "AvCruzada", true, GrupoAvancado, false,
                        std::bind_front(&TForm_Inicial::AvCruzadaClick, this));
}

void TForm_Inicial::CriaMenuMulticriterio() {
  Multicriterio1 = MenuPrinc->Add("&Multicriterio", "Multicriterio1");
  AHP1 = Item(Multicriterio1, "AHP", "AHP1", false);
  Otimista1 = Item(Multicriterio1, "Avaliação otimista", "Otimista1", false);
  Pesimista1 = Item(Multicriterio1, "Avaliação pessimista", "Pesimista1", false);
  Avaliaomdia1 = Item(Multicriterio1, "Avaliação média", "Avaliaomdia1", false);
  // The one entry of this menu that is enabled and has a handler.
  Borda1 = Item(Multicriterio1, "Borda", "Borda1", true,
                std::bind_front(&TForm_Inicial::Borda1Click, this));
}

void TForm_Inicial::CriaMenuInformacoes() {
  Sobre1 = MenuPrinc->Add("&Informações", "Sobre1");
  FAQ1 = Item(Sobre1, "FAQ", "FAQ1", true, std::bind_front(&TForm_Inicial::FAQ1Click, this));
  DEA2 = Item(Sobre1, "DEA", "DEA2", false);
  Intro1 = Item(DEA2, "Intro", "Intro1", true);
  CCR1 = Item(DEA2, "CCR", "CCR1", true);
  BCC1 = Item(DEA2, "BCC", "BCC1", true);
  Sobre2 =
      Item(Sobre1, "Sobre", "Sobre2", true, std::bind_front(&TForm_Inicial::Sobre2Click, this));
}

// Runs before the main window is visible and before any other window exists.
void TForm_Inicial::FormCreate(forms::Object*) {
  // An extra splash, not the FormIntro of the start-up list: nothing keeps it,
  // and its timer closes and frees it once the event loop runs.
  auto* splash = P.Application.NewForm<TFormIntro>(P);
  splash->MostraIntro();
  // IniciaPrograma must have set RodadasEspera before it creates this window. As no message is
  // processed during the wait, the splash's timer cannot fire in it, so the splash still exists on
  // the lines below.
  EsperaInicial(P.RodadasEspera);
  // The splash's timer has run since its creation; enabling it again would
  // restart its count.
  if (!splash->Timer1->Enabled()) splash->Timer1->SetEnabled(true);
  P.NumDecimais = 6;
}

// Touches nothing but a count in P: at the first showing the pointers to the other windows are
// still null.
void TForm_Inicial::FormShow(forms::Object*) { P.NumRestricoes = 0; }

// The windows are closed but not freed, and P keeps its pointers so that the next problem can show
// them again. Closing an open data window also runs its FormClose, which disables the menu entries
// that depend on it.
void TForm_Inicial::FechaJanelasDoProblema() {
  P.FormResult->Close();
  P.Dados->Close();
  P.FrmLambdas->Close();
  P.FrmPesos->Close();
  P.FormAlvos->Close();
}

// "Novo &DEA": a new typed problem starts at the dimensions dialog. The counts,
// the grid and the choices stay as they are until its "&OK".
void TForm_Inicial::Grade1Click(forms::Object*) {
  // With this flag off, the next calculation takes its values from the grid (see
  // LeValoresDigitados).
  P.DadosDeArquivo = false;
  // A single space replaces what was typed for the previous problem, so the dialog opens with
  // blank dimensions.
  P.Apres->MskDMU->SetText(" ");
  P.Apres->MskInp->SetText(" ");
  P.Apres->MskOut->SetText(" ");
  P.Apres->Show();
  FechaJanelasDoProblema();
}

// Follows the steps of Grade1Click for the multicriteria window, but does not itself change
// DadosDeArquivo or any other DEA variable.
void TForm_Inicial::NovoMulticriterio1Click(forms::Object*) {
  P.Form_Multi->ME_Alternativas->SetText(" ");
  P.Form_Multi->ME_criterio->SetText(" ");
  P.Form_Multi->Show();
  FechaJanelasDoProblema();
}

// Unlike NovoMulticriterio1Click, keeps the texts typed earlier and leaves the DEA windows open.
void TForm_Inicial::Borda1Click(forms::Object*) { P.Form_Multi->Show(); }

void TForm_Inicial::EditorClick(forms::Object*) { MostraEditor(P); }

void TForm_Inicial::FAQ1Click(forms::Object*) { P.FAQ->Show(); }

void TForm_Inicial::Sobre2Click(forms::Object*) { MostraSobre(P); }

void TForm_Inicial::Sair1Click(forms::Object*) { P.Application.Terminate(); }

// The radio items check themselves and set the data window's choices; the
// data window's click handlers do not run, except where the advanced choice
// calls CBoxAvancClick itself.
void TForm_Inicial::CCRCRS1Click(forms::Object*) {
  CCRCRS1->SetChecked(true);
  // The run reads its model from this list, so the check mark alone would change nothing. Index 0
  // is CCR and 1 is BCC.
  P.Dados->CBoxModelo->SetItemIndex(0);
}

void TForm_Inicial::BCCVRS1Click(forms::Object*) {
  BCCVRS1->SetChecked(true);
  P.Dados->CBoxModelo->SetItemIndex(1);
  // Cross evaluation is set up with CCR and Input, so choosing BCC has to end it. With another
  // advanced choice this call changes nothing.
  P.Dados->DeixaAvaliacaoCruzada();
}

void TForm_Inicial::Input1Click(forms::Object*) {
  Input1->SetChecked(true);
  P.Dados->CBoxOrient->SetItemIndex(0);
}

void TForm_Inicial::Output1Click(forms::Object*) {
  Output1->SetChecked(true);
  P.Dados->CBoxOrient->SetItemIndex(1);
  // Output ends a cross evaluation just as BCC does; Input1Click needs no such call, since Input
  // is what that evaluation uses.
  P.Dados->DeixaAvaliacaoCruzada();
}

// Clears both restriction counts itself because CBoxAvancClick is not called. It also closes the
// options window, which that handler's own "Nenhum" case leaves as it is.
void TForm_Inicial::Nenhum1Click(forms::Object*) {
  Nenhum1->SetChecked(true);
  P.Dados->CBoxAvanc->SetItemIndex(0);
  P.NumRestricoes = 0;
  P.NumRestrVirtuais = 0;
  P.FormAvanz->Close();
}

void TForm_Inicial::RestPesosClick(forms::Object* Sender) {
  RestPesos->SetChecked(true);
  // The index must be set before the call below, which branches on it: 1 leads to the case that
  // opens the options window and starts with no restrictions.
  P.Dados->CBoxAvanc->SetItemIndex(1);
  P.Dados->CBoxAvancClick(Sender);
}

void TForm_Inicial::AvCruzadaClick(forms::Object* Sender) {
  AvCruzada->SetChecked(true);
  P.Dados->CBoxAvanc->SetItemIndex(2);
  // The lists go back to CCR and Input; CBoxAvancClick then checks the matching radio items, so
  // that menu and lists agree.
  P.Dados->CBoxModelo->SetItemIndex(0);
  P.Dados->CBoxOrient->SetItemIndex(0);
  P.Dados->CBoxAvancClick(Sender);
}

// "Abrir": the open dialog proposes the file chosen last (its name is not
// preset). Errors are not caught here: the default handler reports them.
void TForm_Inicial::Abrir1Click(forms::Object*) {
  if (!OpenDialog->Execute()) return;
  AbreArquivoDados(P, OpenDialog->FileName);
}

// "Fronteira Padrão" of the menu.
void TForm_Inicial::FPadraoClick(forms::Object*) {
  // A count refused since the last run is reported before the window shows,
  // so it never appears with the grid of the problem before.
  result::VerificaContagens(P);
  P.FormResult->VistaPadrao();
  // When the window was hidden its show handler builds the standard view anew.
  P.FormResult->Show();
}

// "Fronteira Invertida" of the menu: the inverted view computed at the click.
// Shows, hides and closes no window; the efficiency vectors keep the values of
// the last show, and this view has no normalised column.
void TForm_Inicial::FInvertClick(forms::Object*) {
  result::VerificaContagens(P);
  TFormResult& janela = *P.FormResult;
  janela.HabilitaBotoes(/*invertida=*/true);

  // The efficiencies of the optima as they stand now, without a normalised column.
  const engine::Orientacao orientacao = result::OrientacaoAtual(P);
  model::TVetDMU invertida{};
  model::TVetDMU composta{};
  for (int k = 1; k <= P.NumDMU; ++k) {
    invertida[k] = engine::EficienciaInvertida(P.ObjInvertida[k], orientacao);
    composta[k] = engine::EficienciaComposta(
        engine::EficienciaPadrao(P.MatResult[k][0], orientacao), invertida[k]);
  }
  janela.PreencheVistaInvertida(invertida, composta, nullptr, result::DigitosCelulaMenu);
  janela.RotuloVista(/*invertida=*/true);

  FInvert->SetEnabled(false);
  FPadrao->SetEnabled(true);
}

}  // namespace korv
