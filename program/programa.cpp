/*
 * Builds the program object and all its windows in one pass and hands the whole to the caller. The
 * Programa is made first, because each CreateForm call passes it to the new window, and a window's
 * pointer is filled only when that call returns. Code that runs while a window is being created
 * can therefore use the windows created before it, while its own pointer and the later ones are
 * still null.
 */
#include "program/programa.h"

#include "advanced/av_cruz.h"
#include "advanced/avanzados.h"
#include "advanced/rpesos.h"
#include "advanced/unit_fdea.h"
#include "advanced/unit_incerteza.h"
#include "advanced/unit_selecao.h"
#include "advanced/virtuais.h"
#include "app/editor.h"
#include "app/inicio.h"
#include "app/leia_me.h"
#include "app/principal.h"
#include "app/sobre.h"
#include "app/unit_dados.h"
#include "app/unit_dea.h"
#include "multicriteria/unit_fmulticriterio.h"
#include "multicriteria/unit_multicriterio.h"
#include "multicriteria/unit_result_mult.h"
#include "results/alv_folg.h"
#include "results/lambda.h"
#include "results/pesos.h"
#include "results/result.h"

namespace korv {

std::unique_ptr<Programa> IniciaPrograma(forms::Application& app, long long rodadasEspera) {
  auto p = std::make_unique<Programa>(app);
  // Has to be set before the main window is created, since that window's create handler reads it;
  // left at its initial 0 the wait would not run.
  p->RodadasEspera = rodadasEspera;
  app.SetTitle("KORVv3.0");

  // The main window first: its create handler shows the splash and waits, and
  // it is shown maximised before any other window exists.
  p->Form_Inicial = app.CreateForm<TForm_Inicial>(*p);
  p->Apres = app.CreateForm<TApres>(*p);
  p->Dados = app.CreateForm<TDados>(*p);
  p->FormResult = app.CreateForm<TFormResult>(*p);
  p->FrmPesos = app.CreateForm<TFrmPesos>(*p);
  p->FrmLambdas = app.CreateForm<TFrmLambdas>(*p);
  p->FormAlvos = app.CreateForm<TFormAlvos>(*p);
  p->FormSobre = app.CreateForm<TFormSobre>(*p);
  p->FormIntro = app.CreateForm<TFormIntro>(*p);
  p->FormAvanz = app.CreateForm<TFormAvanz>(*p);
  p->FormRPesos = app.CreateForm<TFormRPesos>(*p);
  p->FormEditor = app.CreateForm<TFormEditor>(*p);
  p->FormIncerteza = app.CreateForm<TFormIncerteza>(*p);
  p->FormFuzzy = app.CreateForm<TFormFuzzy>(*p);
  p->FormVirtual = app.CreateForm<TFormVirtual>(*p);
  p->FAQ = app.CreateForm<TFAQ>(*p);
  p->Form_Multi = app.CreateForm<TForm_Multi>(*p);
  p->Frm_Matriz_Multicriterio = app.CreateForm<TFrm_Matriz_Multicriterio>(*p);
  p->fmResultBorda = app.CreateForm<TfmResultBorda>(*p);
  p->FormAvCruz = app.CreateForm<TFormAvCruz>(*p);
  p->FormSelecao = app.CreateForm<TFormSelecao>(*p);
  // Windows such as TFormAlvos keep a reference to *p. Returning the unique_ptr moves the pointer
  // and not the object, so those references stay good for as long as the caller holds the result.
  return p;
}

}  // namespace korv
