// The DEA run: the grid into MatDados, then the standard-frontier and the
// inverted-frontier LP of every DMU on MatSimplex.
#include "engine/dea_run.h"

#include <algorithm>
#include <thread>

#include "engine/equipe_threads.h"
#include "platform/rtl/convert.h"

namespace korv::engine {
namespace {

// The grid must fit MatDados: rows 1..150, columns 1..20.
void VerificaGrade(const VistaGrade& grade) {
  // Row 0 and column 0 hold no values and are not counted: with a limit of 150, a RowCount of 151
  // passes and 152 throws.
  if (grade.RowCount() - 1 > model::MaxDMU) throw ELimiteDEA(MsgMaxDMU);
  if (grade.ColCount() - 1 > model::MaxVariaveis) throw ELimiteDEA(MsgMaxVariaveis);
}

// A negative count means no rows, so it cannot lower the row totals computed from it.
int Restricoes(const model::VariaveisDEA& dea) { return std::max(dea.NumRestricoes, 0); }

// DMU k's standard-frontier LP on the bench b; reads dea, writes only MatResult[k].
int PadraoEm(model::VariaveisDEA& dea, const Bancada& b, int k, Modelo modelo,
             Orientacao orientacao, bool normalizar) {
  const TableauLP t = TableauDe(*b.T);
  const DadosDEA d = DadosDe(dea);
  const int n = MontaModeloPadrao(t, d, k, modelo, orientacao);
  AplicaRestricoes(t, d, n, dea.MatRestr, Restricoes(dea), Fronteira::Padrao, normalizar);
  const int V =
      dea.NumRestrVirtuais > 0 ? AplicaVirtuais(t, d, k, n, dea.NumRestricoes, dea.LimVirtuais) : 0;
  // The row count must match what the blocks above wrote: 10 DMUs, 2 restrictions and V = 4 give
  // 10 + 2 + 4 + 1 = 17, the last being the normalisation row.
  return ResolveEExtrai(b, dea.NumDMU, n, dea.NumDMU + Restricoes(dea) + V + 1, dea.MatResult[k]);
}

// DMU k's inverted-frontier LP on the bench b; reads dea, writes only ObjInvertida[k].
int InvertidoEm(model::VariaveisDEA& dea, const Bancada& b, int k, Modelo modelo,
                Orientacao orientacao, bool normalizar) {
  const int status = ResolveInvertido(b, DadosDe(dea), dea.MatRestr, Restricoes(dea), k, modelo,
                                      orientacao, normalizar);
  // Copied out at once, because the next DMU solved on this bench overwrites the tableau.
  dea.ObjInvertida[k] = (*b.T)[0][0];
  return status;
}

}  // namespace

void LeDadosGrade(model::VariaveisDEA& dea, const VistaGrade& grade) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  // Checked apart from the counts, since the reading loops below run to the grid's size and not to
  // NumDMU or the number of variables.
  VerificaGrade(grade);
  const int variaveis = dea.NumInputs + dea.NumOutputs;
  // Cells that a grid smaller than the counts does not reach stay 0: with NumDMU 5 and four value
  // rows, DMU 5 is all zeros, not raised to the floor.
  for (int i = 1; i <= dea.NumDMU; ++i) {
    for (int c = 1; c <= variaveis; ++c) dea.MatDados[i][c] = 0.0;
  }
  const int linhas = grade.RowCount();
  const int colunas = grade.ColCount();
  for (int r = 1; r < linhas; ++r) {
    for (int c = 1; c < colunas; ++c) {
      // Cell takes the column first, MatDados the row first.
      const double valor = rtl::StrToFloat(rtl::Trim(grade.Cell(c, r)));
      dea.MatDados[r][c] = valor < PisoDadosGrade ? PisoDadosGrade : valor;
    }
  }
}

void LimpaResultados(model::VariaveisDEA& dea) {
  VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  // Last position cleared, inclusive: 2 inputs, 1 output and 10 DMUs give 2 * 3 + 10 + 2 = 18,
  // hence the + 1 in the fill's exclusive end.
  const int ultima = 2 * (dea.NumInputs + dea.NumOutputs) + dea.NumDMU + 2;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    std::fill(dea.MatResult[i].begin(), dea.MatResult[i].begin() + ultima + 1, 0.0);
  }
}

int ResolvePadraoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                     bool normalizar) {
  return PadraoEm(dea, BancadaDe(dea), k, modelo, orientacao, normalizar);
}

int ResolveInvertidoDMU(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao,
                        bool normalizar) {
  return InvertidoEm(dea, BancadaDe(dea), k, modelo, orientacao, normalizar);
}

int ResolveEExtrai(const Bancada& b, int N, int n, int m, model::TLinhaResult& linha) {
  ResolveNaBancada(b, m, n);
  if (*b.status == StatusOtimo) {
    ExtraiResultado(TableauDe(*b.T), b.colunas->data(), b.linhas->data(), N, n, m, linha);
  } else {
    // The other positions keep what they held, so a row not cleared beforehand would show old
    // figures beside the marker.
    linha[0] = MarcadorSemOtimo;
  }
  return *b.status;
}

int ResolveInvertido(const Bancada& b, const DadosDEA& d, const model::TMatDEA& restr, int R, int k,
                     Modelo modelo, Orientacao orientacao, bool normalizar) {
  const TableauLP t = TableauDe(*b.T);
  const int n = MontaModeloInvertido(t, d, k, modelo, orientacao);
  // The restriction rows go in before the columns are rearranged, and m counts them, so the
  // rearrangement covers them too.
  AplicaRestricoes(t, d, n, restr, R, Fronteira::Invertida, normalizar);
  const int m = d.N + std::max(R, 0) + 1;
  // Only the optimum is kept, so input orientation's LP is solved in the
  // layout that pivots fast (same LP, same optimum).
  if (orientacao == Orientacao::Input) PoeOutputsPrimeiro(t, d.I, d.O, m);
  return ResolveNaBancada(b, m, n);
}

void ExecutaFronteiraPadrao(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                            bool normalizar, int threads) {
  VerificaLimites(dea);
  // The threads share dea without a lock because each k writes its own row of MatResult. The
  // returned status is dropped here; a failed DMU is known by its marker.
  PorDMU(dea.NumDMU, threads, BancadaDe(dea),
         [&](const Bancada& b, int k) { PadraoEm(dea, b, k, modelo, orientacao, normalizar); });
}

model::TLinhaDEA EscalaDaFronteiraPadrao(const model::VariaveisDEA& dea, bool normalizar) {
  if (Restricoes(dea) == 0 || !normalizar) return {};
  return FatoresEscala(DadosDe(dea), PisoEscalaPadrao);
}

void ExecutaFronteiraInvertida(model::VariaveisDEA& dea, Modelo modelo, Orientacao orientacao,
                               bool normalizar, int linhasGrade, int threads) {
  VerificaLimites(dea);
  // Clamped at both ends: a row count of 0 gives -1 and clears nothing, while 200 gives 199 and
  // clears 150.
  const int limpar = std::clamp(linhasGrade - 1, 0, model::MaxDMU);
  for (int k = 1; k <= limpar; ++k) dea.ObjInvertida[k] = 0.0;
  PorDMU(dea.NumDMU, threads, BancadaDe(dea),
         [&](const Bancada& b, int k) { InvertidoEm(dea, b, k, modelo, orientacao, normalizar); });
}

model::TLinhaDEA ExecutaDEA(model::VariaveisDEA& dea, const VistaGrade& grade, Modelo modelo,
                            Orientacao orientacao, bool normalizar, int threads) {
  VerificaLimites(dea);
  // LeDadosGrade repeats this check, but only after LimpaResultados; checking here lets an
  // oversized grid fail with the previous results still in place. A cell that does not convert
  // throws later, when MatResult is already cleared.
  if (!dea.DadosDeArquivo) VerificaGrade(grade);
  LimpaResultados(dea);
  if (!dea.DadosDeArquivo) LeDadosGrade(dea, grade);
  ExecutaFronteiraPadrao(dea, modelo, orientacao, normalizar, threads);
  const model::TLinhaDEA escala = EscalaDaFronteiraPadrao(dea, normalizar);
  // With DadosDeArquivo the grid's size was not checked, so its row count relies on the clamp in
  // ExecutaFronteiraInvertida.
  ExecutaFronteiraInvertida(dea, modelo, orientacao, normalizar, grade.RowCount(), threads);
  return escala;
}

int ThreadsDaMaquina() {
  // hardware_concurrency may return 0 when the number is unknown.
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool UsaLinhasVirtuais(const model::VariaveisDEA& dea) {
  return dea.NumRestrVirtuais > 0 && dea.NumDMU > 0;
}

}  // namespace korv::engine
