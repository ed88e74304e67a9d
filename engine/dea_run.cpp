// The DEA run: the grid into MatDados, then the standard-frontier and the
// inverted-frontier LP of every DMU on MatSimplex.
#include "engine/dea_run.h"

#include <algorithm>

#include "engine/pl_certificado.h"
#include "platform/rtl/convert.h"

namespace korv::engine {
namespace {

// The grid must fit MatDados: rows 1..150, columns 1..20.
void VerificaGrade(const VistaGrade& grade) {
  if (grade.RowCount() - 1 > model::MaxDMU) throw ELimiteDEA(MsgMaxDMU);
  if (grade.ColCount() - 1 > model::MaxVariaveis) throw ELimiteDEA(MsgMaxVariaveis);
}

int Restricoes(const model::VariaveisDEA& dea) { return std::max(dea.NumRestricoes, 0); }

// Solves MatSimplex as a DEA LP: m-1 less-or-equal rows and the normalisation row.
void Resolve(model::VariaveisDEA& dea, int m, int n) {
  ResolveCertificado(dea.MatSimplex, m, n, 1, dea.StatusSimplex, dea.VarColuna, dea.VarLinha);
}

}  // namespace

void LeDadosGrade(model::VariaveisDEA& dea, const VistaGrade& grade) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  VerificaGrade(grade);
  const int variaveis = dea.NumInputs + dea.NumOutputs;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    for (int c = 1; c <= variaveis; ++c) dea.MatDados[i][c] = 0.0;
  }
  const int linhas = grade.RowCount();
  const int colunas = grade.ColCount();
  for (int r = 1; r < linhas; ++r) {
    for (int c = 1; c < colunas; ++c) {
      const double valor = rtl::StrToFloat(rtl::Trim(grade.Cell(c, r)));
      dea.MatDados[r][c] = valor < PisoDadosGrade ? PisoDadosGrade : valor;
    }
  }
}

void LimpaResultados(model::VariaveisDEA& dea) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  const int ultima = 2 * (dea.NumInputs + dea.NumOutputs) + dea.NumDMU + 2;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    std::fill(dea.MatResult[i].begin(), dea.MatResult[i].begin() + ultima + 1, 0.0);
  }
}

int ResolvePadraoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                     bool normalizar) {
  const int R = Restricoes(dea);
  const int n = MontaModeloPadrao(dea, k, modelo, orientacao);
  if (R > 0) AplicaRestricoes(dea, n, Fronteira::Padrao, normalizar);
  const int V = dea.NumRestrVirtuais > 0 ? AplicaVirtuais(dea, k, n) : 0;
  const int m = dea.NumDMU + R + V + 1;
  Resolve(dea, m, n);
  if (dea.StatusSimplex == StatusOtimo) {
    ExtraiResultado(dea, k, n, m);
  } else {
    dea.MatResult[k][0] = MarcadorSemOtimo;
  }
  return dea.StatusSimplex;
}

int ResolveInvertidoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                        bool normalizar) {
  const int R = Restricoes(dea);
  const int n = MontaModeloInvertido(dea, k, modelo, orientacao);
  if (R > 0) AplicaRestricoes(dea, n, Fronteira::Invertida, normalizar);
  const int m = dea.NumDMU + R + 1;
  // Only the optimum is kept, so input orientation's LP is solved in the
  // layout that pivots fast (same LP, same optimum).
  if (orientacao == Orientacao::Input) {
    PoeOutputsPrimeiro(TableauDe(dea.MatSimplex), dea.NumInputs, dea.NumOutputs, m);
  }
  Resolve(dea, m, n);
  dea.ObjInvertida[k] = dea.MatSimplex[0][0];
  return dea.StatusSimplex;
}

void ExecutaFronteiraPadrao(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                            bool normalizar) {
  VerificaLimites(dea);
  for (int k = 1; k <= dea.NumDMU; ++k) ResolvePadraoDMU(dea, k, modelo, orientacao, normalizar);
}

model::TLinhaDEA EscalaDaFronteiraPadrao(const model::VariaveisDEA& dea, bool normalizar) {
  if (Restricoes(dea) == 0 || !normalizar) return {};
  return FatoresEscala(DadosDe(dea), PisoEscalaPadrao);
}

void ExecutaFronteiraInvertida(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                               bool normalizar, int linhasGrade) {
  VerificaLimites(dea);
  const int limpar = std::clamp(linhasGrade - 1, 0, model::MaxDMU);
  for (int k = 1; k <= limpar; ++k) dea.ObjInvertida[k] = 0.0;
  for (int k = 1; k <= dea.NumDMU; ++k) {
    ResolveInvertidoDMU(dea, k, modelo, orientacao, normalizar);
  }
}

model::TLinhaDEA ExecutaDEA(model::VariaveisDEA& dea, const VistaGrade& grade, Modelo modelo,
                            Orientacao orientacao, bool normalizar) {
  VerificaLimites(dea);
  if (!dea.DadosDeArquivo) VerificaGrade(grade);
  LimpaResultados(dea);
  if (!dea.DadosDeArquivo) LeDadosGrade(dea, grade);
  ExecutaFronteiraPadrao(dea, modelo, orientacao, normalizar);
  const model::TLinhaDEA escala = EscalaDaFronteiraPadrao(dea, normalizar);
  ExecutaFronteiraInvertida(dea, modelo, orientacao, normalizar, grade.RowCount());
  return escala;
}

bool UsaLinhasVirtuais(const model::VariaveisDEA& dea) {
  return dea.NumRestrVirtuais > 0 && dea.NumDMU > 0;
}

}  // namespace korv::engine
