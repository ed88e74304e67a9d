// The DEA LPs written into the tableau; the row and column layout is in
// blocos_lp.h. The standard and the inverted LP share one writer: the inverted
// one changes the sign of the objective and of the DMU rows.
#include "engine/blocos_lp.h"

#include <cmath>

namespace korv::engine {
namespace {

// +1 for the standard frontier, -1 for the inverted one. Cells that hold 0 are
// written as 0.0, never as a signed product.
void EscreveObjetivo(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                     Orientacao orientacao, double sinal) {
  const bool input = orientacao == Orientacao::Input;
  t(0, 0) = 0.0;
  for (int j = 1; j <= d.I; ++j) t(0, j) = input ? 0.0 : -sinal * d(k, j);
  for (int c = d.I + 1; c <= d.I + d.O; ++c) t(0, c) = input ? sinal * d(k, c) : 0.0;
  if (modelo == Modelo::BCC) {
    const double w = input ? sinal : -sinal;  // the objective's +w or -w
    t(0, d.I + d.O + 1) = w;
    t(0, d.I + d.O + 2) = -w;
  }
}

void EscreveLinhasDMU(const TableauLP& t, const DadosDEA& d, Modelo modelo, Orientacao orientacao,
                      double sinal) {
  // Cells hold minus the coefficients of u.y_i - v.x_i (+w in input, -w in output) <= 0.
  const double w = orientacao == Orientacao::Input ? -sinal : sinal;
  for (int i = 1; i <= d.N; ++i) {
    t(i, 0) = 0.0;
    for (int j = 1; j <= d.I; ++j) t(i, j) = sinal * d(i, j);
    for (int c = d.I + 1; c <= d.I + d.O; ++c) t(i, c) = -sinal * d(i, c);
    if (modelo == Modelo::BCC) {
      t(i, d.I + d.O + 1) = w;
      t(i, d.I + d.O + 2) = -w;
    }
  }
}

// Row N+1: the evaluated DMU's virtual input (input orientation) or virtual
// output (output orientation) equals 1.
void EscreveNormalizacao(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                         Orientacao orientacao) {
  const int r = d.N + 1;
  const bool input = orientacao == Orientacao::Input;
  t(r, 0) = 1.0;
  for (int j = 1; j <= d.I; ++j) t(r, j) = input ? -d(k, j) : 0.0;
  for (int c = d.I + 1; c <= d.I + d.O; ++c) t(r, c) = input ? 0.0 : -d(k, c);
  if (modelo == Modelo::BCC) {
    t(r, d.I + d.O + 1) = 0.0;
    t(r, d.I + d.O + 2) = 0.0;
  }
}

int MontaModelo(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo, Orientacao orientacao,
                double sinal) {
  EscreveObjetivo(t, d, k, modelo, orientacao, sinal);
  EscreveLinhasDMU(t, d, modelo, orientacao, sinal);
  EscreveNormalizacao(t, d, k, modelo, orientacao);
  return NumVarLP(modelo, d.I, d.O);
}

void CopiaLinha(const TableauLP& t, int de, int para, int n) {
  if (de == para) return;
  for (int c = 0; c <= n; ++c) t(para, c) = t(de, c);
}

// Divides every variable column of rows 0..N+1 by its factor (FatoresEscala).
void EscalaColunas(const TableauLP& t, const DadosDEA& d, double piso) {
  const model::TLinhaDEA fatores = FatoresEscala(d, piso);
  for (int c = 1; c <= d.I + d.O; ++c) {
    const double s = fatores[c];
    if (s == 0.0) continue;
    for (int r = 0; r <= d.N + 1; ++r) t(r, c) = t(r, c) / s;
  }
}

bool ParRecusado(const model::TLimVirtual& l) {
  return l.Lower != 0.0 && l.Upper != 0.0 && !(l.Lower < l.Upper);
}

int ContaLinhasVirtuais(const DadosDEA& d, const model::TLimVirtuais& limites) {
  int v = 0;
  for (int j = 1; j <= d.I + d.O; ++j) {
    const model::TLimVirtual& l = limites[j];
    if (ParRecusado(l)) continue;
    v += (l.Lower != 0.0) + (l.Upper != 0.0);
  }
  return v;
}

// One share row of variable j among the variables first..last of its kind:
// coefJ * d_j in column j, coefOutras * d_c in the others, 0 elsewhere.
void EscreveLinhaParticipacao(const TableauLP& t, int linha, int n, int k, int j, int first,
                              int last, double coefJ, double coefOutras) {
  t(linha, 0) = 0.0;
  for (int c = 1; c <= n; ++c) t(linha, c) = 0.0;
  for (int c = first; c <= last; ++c) {
    const double dc = std::fabs(t(k, c));  // the DMU row holds plus or minus the value
    t(linha, c) = c == j ? coefJ * dc : coefOutras * dc;
  }
}

}  // namespace

TableauLP TableauDe(model::TTableau& tableau) {
  return TableauLP{tableau[0].data(), static_cast<int>(tableau[0].size())};
}

// The DMU rows hold plus or minus the data, so the data's magnitudes are the
// rows' magnitudes. A column of zeros on a floor of 0.0 gets 0: it is left
// alone rather than divided by 0.
model::TLinhaDEA FatoresEscala(const DadosDEA& d, double piso) {
  model::TLinhaDEA fatores{};
  for (int c = 1; c <= d.I + d.O; ++c) {
    double s = piso;
    for (int i = 1; i <= d.N; ++i) {
      if (std::fabs(d(i, c)) > s) s = std::fabs(d(i, c));
    }
    fatores[c] = s;
  }
  return fatores;
}

int NumVarLP(Modelo modelo, int I, int O) { return modelo == Modelo::BCC ? I + O + 2 : I + O; }

int MontaModeloPadrao(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                      Orientacao orientacao) {
  return MontaModelo(t, d, k, modelo, orientacao, 1.0);
}

int MontaModeloInvertido(const TableauLP& t, const DadosDEA& d, int k, Modelo modelo,
                         Orientacao orientacao) {
  return MontaModelo(t, d, k, modelo, orientacao, -1.0);
}

void PoeOutputsPrimeiro(const TableauLP& t, int I, int O, int m) {
  double entradas[model::MaxVariaveis + 1];
  for (int r = 0; r <= m; ++r) {
    double* linha = &t(r, 0);
    for (int j = 1; j <= I; ++j) entradas[j] = linha[j];
    for (int c = 1; c <= O; ++c) linha[c] = linha[I + c];
    for (int j = 1; j <= I; ++j) linha[O + j] = entradas[j];
  }
}

void AplicaRestricoes(const TableauLP& t, const DadosDEA& d, int n, const model::TMatDEA& restr,
                      int R, Fronteira fronteira, bool normalizar) {
  if (R <= 0) return;
  if (normalizar) {
    EscalaColunas(t, d, fronteira == Fronteira::Padrao ? PisoEscalaPadrao : PisoEscalaInvertida);
  }
  CopiaLinha(t, d.N + 1, d.N + R + 1, n);
  for (int r = 1; r <= R; ++r) {
    t(d.N + r, 0) = 0.0;
    for (int c = 1; c <= n; ++c) t(d.N + r, c) = -restr[r][c];
  }
}

int AplicaVirtuais(const TableauLP& t, const DadosDEA& d, int k, int n, int R,
                   const model::TLimVirtuais& limites) {
  const int base = d.N + (R > 0 ? R : 0);
  const int V = ContaLinhasVirtuais(d, limites);
  CopiaLinha(t, base + 1, base + V + 1, n);
  int q = 1;
  for (int j = 1; j <= d.I + d.O; ++j) {
    const model::TLimVirtual& l = limites[j];
    if (ParRecusado(l)) continue;
    const bool input = j <= d.I;
    const int first = input ? 1 : d.I + 1;
    const int last = input ? d.I : d.I + d.O;
    if (l.Lower != 0.0) {
      // d_j w_j >= L * sum d_c w_c
      EscreveLinhaParticipacao(t, base + q, n, k, j, first, last, 1.0 - l.Lower, -l.Lower);
      ++q;
    }
    if (l.Upper != 0.0) {
      // d_j w_j <= U * sum d_c w_c
      EscreveLinhaParticipacao(t, base + q, n, k, j, first, last, l.Upper - 1.0, l.Upper);
      ++q;
    }
  }
  return V;
}

void ExtraiResultado(const TableauLP& t, const std::uint8_t* colunas, const std::uint8_t* linhas,
                     int N, int n, int m, model::TLinhaResult& linha) {
  linha[0] = t(0, 0);
  for (int i = 1; i <= m; ++i) {
    const int v = linhas[i];
    if (v <= n) linha[v] = t(i, 0);  // a basic weight
  }
  for (int j = 1; j <= n; ++j) {
    const int v = colunas[j];
    const double d = -t(0, j);
    if (v <= n) {
      linha[v + N + n] = d;  // the slack (reduced cost) of a non-basic weight
    } else if (v <= n + N) {
      linha[v] = d;  // the lambda of DMU v-n, whose row slack is non-basic
    }
  }
}

DadosDEA DadosDe(const model::VariaveisDEA& dea) {
  return DadosDEA{&dea.MatDados, dea.NumDMU, dea.NumInputs, dea.NumOutputs};
}

int MontaModeloPadrao(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao) {
  return MontaModeloPadrao(TableauDe(dea.MatSimplex), DadosDe(dea), k, modelo, orientacao);
}

int MontaModeloInvertido(model::VariaveisDEA& dea, int k, Modelo modelo, Orientacao orientacao) {
  return MontaModeloInvertido(TableauDe(dea.MatSimplex), DadosDe(dea), k, modelo, orientacao);
}

void AplicaRestricoes(model::VariaveisDEA& dea, int n, Fronteira fronteira, bool normalizar) {
  AplicaRestricoes(TableauDe(dea.MatSimplex), DadosDe(dea), n, dea.MatRestr, dea.NumRestricoes,
                   fronteira, normalizar);
}

int AplicaVirtuais(model::VariaveisDEA& dea, int k, int n) {
  return AplicaVirtuais(TableauDe(dea.MatSimplex), DadosDe(dea), k, n, dea.NumRestricoes,
                        dea.LimVirtuais);
}

void ExtraiResultado(model::VariaveisDEA& dea, int k, int n, int m) {
  ExtraiResultado(TableauDe(dea.MatSimplex), dea.VarColuna.data(), dea.VarLinha.data(), dea.NumDMU,
                  n, m, dea.MatResult[k]);
}

}  // namespace korv::engine
