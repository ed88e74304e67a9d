// The program object: the application, its 21 windows in creation order, and
// every program-wide variable, grouped by the unit that owns it. Windows reach
// each other and the variables through it (P.Dados->CBoxModelo, P.NumDMU), so a
// test builds a fresh program and no state leaks from one test into another.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/dea_state.h"
#include "model/estado_av_cruz.h"
#include "model/estado_selecao.h"
#include "platform/forms/application.h"

namespace korv {

class TForm_Inicial;
class TApres;
class TDados;
class TFormResult;
class TFrmPesos;
class TFrmLambdas;
class TFormAlvos;
class TFormSobre;
class TFormIntro;
class TFormAvanz;
class TFormRPesos;
class TFormEditor;
class TFormIncerteza;
class TFormFuzzy;
class TFormVirtual;
class TFAQ;
class TForm_Multi;
class TFrm_Matriz_Multicriterio;
class TfmResultBorda;
class TFormAvCruz;
class TFormSelecao;

// The problem's variables (NumDMU, MatDados, MatResult, ...) are inherited
// from VariaveisDEA; unit Principal owns the counts, Virtuais NumRestrVirtuais.
struct Programa : model::VariaveisDEA {
  explicit Programa(forms::Application& app) : Application(app) {}
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  forms::Application& Application;
  // Outer rounds of the start-up wait that the main window's create handler runs.
  long long RodadasEspera = 0;

  // Window references, in the order the start-up creates the windows.
  TForm_Inicial* Form_Inicial = nullptr;
  TApres* Apres = nullptr;
  TDados* Dados = nullptr;
  TFormResult* FormResult = nullptr;
  TFrmPesos* FrmPesos = nullptr;
  TFrmLambdas* FrmLambdas = nullptr;
  TFormAlvos* FormAlvos = nullptr;
  TFormSobre* FormSobre = nullptr;
  TFormIntro* FormIntro = nullptr;  // frees itself when its timer fires; not used afterwards
  TFormAvanz* FormAvanz = nullptr;
  TFormRPesos* FormRPesos = nullptr;
  TFormEditor* FormEditor = nullptr;
  TFormIncerteza* FormIncerteza = nullptr;
  TFormFuzzy* FormFuzzy = nullptr;
  TFormVirtual* FormVirtual = nullptr;
  TFAQ* FAQ = nullptr;
  TForm_Multi* Form_Multi = nullptr;
  TFrm_Matriz_Multicriterio* Frm_Matriz_Multicriterio = nullptr;
  TfmResultBorda* fmResultBorda = nullptr;
  TFormAvCruz* FormAvCruz = nullptr;
  TFormSelecao* FormSelecao = nullptr;

  // Unit Principal: the data file chosen last in "Abrir", also when reading it
  // failed; the results and cross-evaluation files name it.
  std::string NomeArqDados;
  // Unit UnitDados: the data-file writer's chosen name.
  std::string NomeArqSalvo;
  // Unit UnitDados: the factors by which the standard-frontier run that filled
  // MatResult divided the variable columns (position c for variable c); all 0
  // when it did not scale them. The results turn its slacks back into the
  // data's units with them; the weights stay those of the scaled columns.
  model::TLinhaDEA EscalaPadrao{};
  // Unit Result: model and orientation texts of the last showing of the
  // results window; the results file's name.
  std::string TxtModelo;
  std::string TxtOrient;
  std::string NomeArqRes;
  // Unit AvCruz: the last cross evaluation, and its file's name.
  model::TVetDMU EfAvCruz{};
  model::TMatDEA PesosAvCruz{};
  TMatAvCruz MatAvCruz{};
  std::string NomeArqAvCruz;
  // Unit UnitFDea: the result of the last check of the fuzzy limits.
  bool LimitesOk = false;
  // Unit UnitSelecao: after a variable selection, variable j of MatDados is
  // grid column ColunaDaVariavel[j]; 0 (the state of every other run) means
  // column j itself.
  std::array<int, model::MaxVariaveis + 1> ColunaDaVariavel{};
  // Unit UnitSelecao: the selection's work state and the full problem's copy.
  EstadoSelecao Selecao;
};

// The data grid's column that holds variable j of the problem in MatDados: the
// results windows and files read a variable's name from row 0 of that column.
inline int ColunaGrade(const Programa& p, int j) {
  return p.ColunaDaVariavel[j] != 0 ? p.ColunaDaVariavel[j] : j;
}

// Rounds of the start-up wait (an empty counting loop, no message processed).
inline constexpr long long RodadasEsperaExternas = 20500;
inline constexpr long long RodadasEsperaInternas = 50000;

// Sets the title, creates the 21 windows in order (the main window's create
// handler shows the splash and waits `rodadasEspera` outer rounds), and returns
// the program. The caller then runs app.Run(). Tests pass 0 rounds.
std::unique_ptr<Programa> IniciaPrograma(forms::Application& app,
                                         long long rodadasEspera = RodadasEsperaExternas);

}  // namespace korv
