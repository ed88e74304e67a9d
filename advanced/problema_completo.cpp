// The full problem on the program object: brought back after a variable
// selection, and the grid column of each selected variable.
#include "advanced/problema_completo.h"

#include "app/unit_dados.h"
#include "engine/selecao_variaveis.h"
#include "program/programa.h"

namespace korv {

void RestauraProblemaCompleto(Programa& p) {
  // A problem read or typed anew since the selection has its mapping reset.
  if (p.ColunaDaVariavel[1] == 0) p.Selecao.EmVigor = false;
  RestauraProblemaCompleto(p, p.Selecao, p.Dados->LinhasGrade(), p.Dados->ColunasGrade());
  p.ColunaDaVariavel.fill(0);
}

void MarcaVariaveisSelecionadas(Programa& p) {
  p.ColunaDaVariavel.fill(0);
  if (!p.Selecao.EmVigor) return;
  for (int v = 1; v <= p.Selecao.NumSelecionadas; ++v) {
    p.ColunaDaVariavel[v] = p.Selecao.OrdemVar[v];
  }
}

void ContagensCompletas(const Programa& p, int& numInputs, int& numOutputs) {
  const bool emVigor = p.Selecao.EmVigor && p.ColunaDaVariavel[1] != 0;
  numInputs = emVigor ? p.Selecao.NInOrig : p.NumInputs;
  numOutputs = emVigor ? p.Selecao.NOutOrig : p.NumOutputs;
}

}  // namespace korv
