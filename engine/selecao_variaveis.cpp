// The stepwise selection of variables on the shared variables (no window). Its
// LPs go through the selection's own tableau (EstadoSelecao::TableauSel), so
// MatSimplex keeps the last DEA run's.
#include "engine/selecao_variaveis.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/dea_run.h"
#include "engine/eficiencias.h"
#include "engine/equipe_threads.h"
#include "engine/limites.h"

namespace korv {
namespace {

using engine::Bancada;
using engine::DadosDEA;
using engine::TableauLP;

// Constants of the criteria.
constexpr double SuavizaParticipacao = 0.0001;  // keeps a share's divisor above 0
constexpr double EscalaNota = 10.0;
constexpr double PesoNota = 0.5;

int ContaInputs(const EstadoSelecao& s, int I) {
  int inputs = 0;
  for (int p = 1; p <= s.NumSelecionadas; ++p) inputs += s.OrdemVar[p] <= I;
  return inputs;
}

bool Selecionada(const EstadoSelecao& s, int v) {
  for (int p = 1; p <= s.NumSelecionadas; ++p) {
    if (s.OrdemVar[p] == v) return true;
  }
  return false;
}

// Adds v to OrdemVar, keeping it in ascending order.
void InsereOrdenada(EstadoSelecao& s, int v) {
  int p = s.NumSelecionadas;
  while (p >= 1 && s.OrdemVar[p] > v) {
    s.OrdemVar[p + 1] = s.OrdemVar[p];
    --p;
  }
  s.OrdemVar[p + 1] = v;
  ++s.NumSelecionadas;
}

// The unselected variables of 1..T in ascending order.
void ListaCandidatos(EstadoSelecao& s, int T) {
  s.NumCandidatos = 0;
  for (int v = 1; v <= T; ++v) {
    if (!Selecionada(s, v)) s.Candidatos[++s.NumCandidatos] = v;
  }
}

// The model of `vars` (ascending, count k) from MatOriginal into the first
// columns of `dados` (rows 1..N); returns its view.
DadosDEA CopiaModelo(model::TMatDEA& dados, int N, const EstadoSelecao& s, const int* vars, int k,
                     int I) {
  int inputs = 0;
  for (int p = 1; p <= k; ++p) inputs += vars[p] <= I;
  for (int o = 1; o <= N; ++o) {
    for (int p = 1; p <= k; ++p) dados[o][p] = s.MatOriginal[o][vars[p]];
  }
  return {&dados, N, inputs, k - inputs};
}

// The model of `vars` into the shared counts and the first columns of MatDados.
void CarregaModelo(model::VariaveisDEA& dea, const EstadoSelecao& s, const int* vars, int k,
                   int I) {
  const DadosDEA d = CopiaModelo(dea.MatDados, dea.NumDMU, s, vars, k, I);
  dea.NumInputs = d.I;
  dea.NumOutputs = d.O;
}

Bancada BancadaDaSelecao(EstadoSelecao& s) {
  return {&s.TableauSel, &s.NaoBasicasSel, &s.BasicasSel, &s.StatusSel};
}

// DMU o's standard-frontier LP of the model d, without restriction or
// virtual-weight rows, on the bench b, into MatResult[o] (100.0 as the optimum
// when there is none); returns its efficiency.
double PadraoDaSelecao(model::VariaveisDEA& dea, const Bancada& b, const DadosDEA& d, int o,
                       const OpcoesSelecao& op) {
  const int n = engine::MontaModeloPadrao(engine::TableauDe(*b.T), d, o, op.Modelo, op.Orientacao);
  engine::ResolveEExtrai(b, d.N, n, d.N + 1, dea.MatResult[o]);
  return engine::EficienciaPadrao(dea.MatResult[o][0], op.Orientacao);
}

// Candidate c (1..K) of the iteration: OrdemVar with the candidate in its
// place, into vars[1..k]; returns k.
int ModeloDoCandidato(const EstadoSelecao& s, int c, int* vars) {
  int k = 0;
  bool posto = false;
  const int candidato = s.Candidatos[c];
  for (int p = 1; p <= s.NumSelecionadas; ++p) {
    if (!posto && candidato < s.OrdemVar[p]) {
      vars[++k] = candidato;
      posto = true;
    }
    vars[++k] = s.OrdemVar[p];
  }
  if (!posto) vars[++k] = candidato;
  return k;
}

// The iteration's K candidates: candidate c's efficiencies into column c of
// MatEfCand. Candidate K's model goes into the shared variables, the others'
// into blocos[0..K-2]. A DMU's LPs run in candidate order, one after the other,
// so MatResult[o] and EfPadrao[o] end with candidate K's over the others', as
// when the candidates are solved one after the other.
void AvaliaCandidatos(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& op, int I,
                      std::vector<model::TMatDEA>& blocos, int threads) {
  const int K = s.NumCandidatos;
  const int N = dea.NumDMU;
  std::array<DadosDEA, model::MaxVariaveis + 1> modelos{};
  for (int c = 1; c <= K; ++c) {
    std::array<int, model::MaxVariaveis + 2> vars{};
    const int k = ModeloDoCandidato(s, c, vars.data());
    if (c < K) {
      modelos[c] = CopiaModelo(blocos[c - 1], N, s, vars.data(), k, I);
    } else {
      CarregaModelo(dea, s, vars.data(), k, I);
      modelos[c] = engine::DadosDe(dea);
    }
  }
  // Item o <= N: DMU o's LPs; of DMU N all but the last, which item N+1, on
  // TableauSel after all the others, solves.
  engine::PorDMU(N + 1, threads, BancadaDaSelecao(s), [&](const Bancada& b, int item) {
    const int o = std::min(item, N);
    const int primeiro = item > N ? K : 1;
    const int ultimo = item == N ? K - 1 : K;
    for (int c = primeiro; c <= ultimo; ++c) {
      dea.EfPadrao[o] = s.MatEfCand[o][c] = PadraoDaSelecao(dea, b, modelos[c], o, op);
    }
  });
}

// The model in the shared variables on the standard frontier, without extra
// rows, into MatResult.
void FronteiraPadrao(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& op,
                     int threads) {
  const DadosDEA d = engine::DadosDe(dea);
  engine::PorDMU(dea.NumDMU, threads, BancadaDaSelecao(s),
                 [&](const Bancada& b, int o) { PadraoDaSelecao(dea, b, d, o, op); });
}

// The final model solved on the inverted frontier with the rows of RestrSel;
// ObjInvertida[k] := the optimum whatever the solver reported.
void FronteiraInvertida(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& op,
                        int threads) {
  const int limpar = std::clamp(op.LinhasGrade - 1, 0, model::MaxDMU);
  for (int k = 1; k <= limpar; ++k) dea.ObjInvertida[k] = 0.0;
  const DadosDEA d = engine::DadosDe(dea);
  engine::PorDMU(dea.NumDMU, threads, BancadaDaSelecao(s), [&](const Bancada& b, int o) {
    engine::ResolveInvertido(b, d, s.RestrSel, s.NumRestrSel, o, op.Modelo, op.Orientacao,
                             op.Normalizar);
    dea.ObjInvertida[o] = (*b.T)[0][0];
  });
}

void ModeloFinal(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& op, int I, int T,
                 int threads) {
  for (int o = 1; o <= dea.NumDMU; ++o) {
    for (int c = 1; c <= T; ++c) dea.MatDados[o][c] = 0.0;
  }
  CarregaModelo(dea, s, s.OrdemVar.data(), s.NumSelecionadas, I);
  engine::LimpaResultados(dea);
  FronteiraPadrao(dea, s, op, threads);
  MontaRestricoesSelecao(dea, s, T);
  FronteiraInvertida(dea, s, op, threads);
}

// Smallest non-zero entry of a criteria row (1.0 when all are 0 or above 1.0)
// and its largest entry (0 when none is above 0).
void Extremos(const EstadoSelecao& s, int linha, int K, double& minimo, double& maximo) {
  minimo = 1.0;
  maximo = 0.0;
  for (int c = 1; c <= K; ++c) {
    const double v = s.MatCriterios[linha][c];
    if (v > maximo) maximo = v;
    if (v != 0.0 && v < minimo) minimo = v;
  }
}

double Divide(double a, double b) { return b != 0.0 ? a / b : 0.0; }

}  // namespace

void VerificaProblemaSelecao(const model::VariaveisDEA& dea) {
  engine::VerificaDimensoes(dea.NumDMU, dea.NumInputs, dea.NumOutputs);
  if (dea.NumInputs < 1 || dea.NumOutputs < 1) throw engine::ELimiteDEA(engine::MsgDimensoes);
  if (dea.NumRestricoes > model::MaxRestricoes) throw engine::ELimiteDEA(engine::MsgMaxRestricoes);
}

void CalculaCriterios(EstadoSelecao& s, int N, int K) {
  auto& M = s.MatCriterios;
  double somaMedias = 0.0;
  double somaEficientes = 0.0;
  for (int c = 1; c <= K; ++c) {
    int eficientes = 0;
    double soma = 0.0;
    for (int o = 1; o <= N; ++o) {
      eficientes += s.MatEfCand[o][c] == 1.0;
      soma += s.MatEfCand[o][c];
    }
    M[CritEficientes][c] = eficientes;
    M[CritMedia][c] = Divide(soma, N);
    somaMedias += M[CritMedia][c];
    somaEficientes += M[CritEficientes][c];
  }
  for (int c = 1; c <= K; ++c) {
    M[CritParticipMedia][c] = Divide(M[CritMedia][c], SuavizaParticipacao + somaMedias);
  }
  for (int c = 1; c <= K; ++c) {
    M[CritParticipEfic][c] = Divide(M[CritEficientes][c], SuavizaParticipacao + somaEficientes);
  }
  double min3, max3, min4, max4;
  Extremos(s, CritParticipMedia, K, min3, max3);
  Extremos(s, CritParticipEfic, K, min4, max4);
  for (int c = 1; c <= K; ++c) {
    M[CritNotaEficiencia][c] = Divide((M[CritParticipMedia][c] - min3) * EscalaNota, max3 - min3);
  }
  for (int c = 1; c <= K; ++c) {
    M[CritNotaDiscrim][c] = Divide((max4 - M[CritParticipEfic][c]) * EscalaNota, max4 - min4);
  }
  for (int c = 1; c <= K; ++c) {
    M[CritNotaFinal][c] = PesoNota * M[CritNotaEficiencia][c] + PesoNota * M[CritNotaDiscrim][c];
  }
}

int EscolheVencedor(const EstadoSelecao& s, int K) {
  int vencedor = 0;
  double melhor = -std::numeric_limits<double>::infinity();
  for (int c = 1; c <= K; ++c) {
    if (s.MatCriterios[CritNotaFinal][c] > melhor) {
      melhor = s.MatCriterios[CritNotaFinal][c];
      vencedor = c;
    }
  }
  return vencedor != 0 ? vencedor : (K >= 1 ? 1 : 0);
}

void MontaRestricoesSelecao(const model::VariaveisDEA& dea, EstadoSelecao& s, int T) {
  // Column of the full problem's LP -> column of the model's LP (0: not in it).
  std::array<int, model::MaxVarLP + 1> destino{};
  const int k = s.NumSelecionadas;
  for (int p = 1; p <= k; ++p) destino[s.OrdemVar[p]] = p;
  destino[T + 1] = k + 1;
  destino[T + 2] = k + 2;
  s.NumRestrSel = 0;
  const int R = std::clamp(dea.NumRestricoes, 0, model::MaxRestricoes);
  for (int r = 1; r <= R; ++r) {
    bool cabe = true;
    for (int c = 1; c <= T + 2; ++c) cabe = cabe && (dea.MatRestr[r][c] == 0.0 || destino[c] != 0);
    if (!cabe) continue;
    model::TLinhaDEA& linha = s.RestrSel[++s.NumRestrSel];
    linha.fill(0.0);
    for (int c = 1; c <= T + 2; ++c) {
      if (destino[c] != 0) linha[destino[c]] = dea.MatRestr[r][c];
    }
  }
}

void ExecutaSelecao(model::VariaveisDEA& dea, EstadoSelecao& s, const OpcoesSelecao& opcoes,
                    int threads) {
  VerificaProblemaSelecao(dea);
  const int N = dea.NumDMU;
  const int I = dea.NumInputs;
  const int T = I + dea.NumOutputs;
  s.EmVigor = false;
  s.NInOrig = I;
  s.NOutOrig = dea.NumOutputs;
  for (int o = 1; o <= N; ++o) {
    for (int c = 1; c <= T; ++c) s.MatOriginal[o][c] = dea.MatDados[o][c];
  }
  s.NumSelecionadas = 0;
  s.NumCandidatos = 0;
  InsereOrdenada(s, 1);
  InsereOrdenada(s, I + 1);
  // With T-1 below N/3 the iterations go on until every variable has joined,
  // whatever the scores say: then nothing is scored (a selection on 58 DMUs or
  // more always ends so).
  const bool todasEntram = s.NumSelecionadas < T && T - 1 < N / 3.0;
  if (todasEntram) {
    ListaCandidatos(s, T);
    for (int c = 1; c <= s.NumCandidatos; ++c) InsereOrdenada(s, s.Candidatos[c]);
    s.NumCandidatos = 0;
  }
  // The models of all but the last candidate of an iteration (at most T-3).
  std::vector<model::TMatDEA> blocos;
  if (s.NumSelecionadas < N / 3.0 && s.NumSelecionadas < T) blocos.resize(T - 3);
  while (s.NumSelecionadas < N / 3.0 && s.NumSelecionadas < T) {
    ListaCandidatos(s, T);
    const int K = s.NumCandidatos;
    AvaliaCandidatos(dea, s, opcoes, I, blocos, threads);
    CalculaCriterios(s, N, K);
    InsereOrdenada(s, s.Candidatos[EscolheVencedor(s, K)]);
  }
  ModeloFinal(dea, s, opcoes, I, T, threads);
  // The last candidate scored would have been the full model itself: EfPadrao
  // holds its efficiencies, as after a scored run.
  if (todasEntram) {
    for (int o = 1; o <= N; ++o) {
      dea.EfPadrao[o] = engine::EficienciaPadrao(dea.MatResult[o][0], opcoes.Orientacao);
    }
  }
  s.EmVigor = s.NumSelecionadas < T;
  s.NumDMUSel = N;
  s.NumInputsSel = ContaInputs(s, I);
  s.NumOutputsSel = s.NumSelecionadas - s.NumInputsSel;
  s.DadosDeArquivoSel = dea.DadosDeArquivo;
}

bool RestauraProblemaCompleto(model::VariaveisDEA& dea, EstadoSelecao& s, int linhasGrade,
                              int colunasGrade) {
  const bool mesmoProblema =
      s.EmVigor && dea.NumDMU == s.NumDMUSel && dea.NumInputs == s.NumInputsSel &&
      dea.NumOutputs == s.NumOutputsSel && dea.DadosDeArquivo == s.DadosDeArquivoSel &&
      linhasGrade == s.NumDMUSel + 1 && colunasGrade == s.NInOrig + s.NOutOrig + 1;
  s.EmVigor = false;
  if (!mesmoProblema) return false;
  dea.NumInputs = s.NInOrig;
  dea.NumOutputs = s.NOutOrig;
  for (int o = 1; o <= dea.NumDMU; ++o) {
    for (int c = 1; c <= s.NInOrig + s.NOutOrig; ++c) dea.MatDados[o][c] = s.MatOriginal[o][c];
  }
  return true;
}

}  // namespace korv
