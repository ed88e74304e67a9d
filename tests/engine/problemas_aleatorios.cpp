#include "tests/engine/problemas_aleatorios.h"

#include <algorithm>
#include <cmath>

namespace korv::teste {
namespace {

using Gerador = std::mt19937;

double Uniforme(Gerador& g, double a, double b) {
  return std::uniform_real_distribution<double>(a, b)(g);
}
int Inteiro(Gerador& g, int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
bool Chance(Gerador& g, double p) { return Uniforme(g, 0.0, 1.0) < p; }

// Values of one variable: most in [1, 100); some problems spread over three
// decades, and in some a few cells sit at the grid's data floor (values that
// were 0).
double Valor(Gerador& g, bool espalhado, bool comPiso) {
  if (comPiso && Chance(g, 0.03)) return 1e-5;
  if (espalhado) return std::pow(10.0, Uniforme(g, -1.0, 2.0));
  return Uniforme(g, 1.0, 100.0);
}

// Assurance-region rows v_a <= alpha * v_b between two variables of one kind,
// now and then a row that forbids a variable outright, or a zero row.
void SorteiaRestricoes(Gerador& g, model::VariaveisDEA& dea) {
  const int I = dea.NumInputs, O = dea.NumOutputs;
  dea.NumRestricoes = Inteiro(g, 1, model::MaxRestricoes);
  for (int r = 1; r <= dea.NumRestricoes; ++r) {
    auto& linha = dea.MatRestr[r];
    linha.fill(0.0);
    const double sorte = Uniforme(g, 0.0, 1.0);
    if (sorte < 0.05) continue;  // 0 <= 0
    const bool input = I >= 2 && (O < 2 || Chance(g, 0.5));
    const int de = input ? 1 : I + 1, ate = input ? I : I + O;
    const int a = Inteiro(g, de, ate);
    if (sorte < 0.10 || de == ate) {
      linha[a] = 1.0;  // v_a <= 0
      continue;
    }
    int b = Inteiro(g, de, ate - 1);
    if (b >= a) ++b;
    linha[a] = 1.0;
    linha[b] = -std::pow(10.0, Uniforme(g, -1.0, 1.0));
  }
}

void SorteiaVirtuais(Gerador& g, model::VariaveisDEA& dea) {
  int V = 0;
  for (int j = 1; j <= dea.NumInputs + dea.NumOutputs; ++j) {
    auto& l = dea.LimVirtuais[j];
    l = {};
    if (Chance(g, 0.4)) l.Lower = Uniforme(g, 0.01, 0.5);
    if (Chance(g, 0.4)) l.Upper = Uniforme(g, 0.3, 1.0);
    if (l.Lower != 0.0 && l.Upper != 0.0 && l.Lower >= l.Upper) continue;  // refused pair
    V += (l.Lower != 0.0) + (l.Upper != 0.0);
  }
  dea.NumRestrVirtuais = V;
}

}  // namespace

ProblemaAleatorio ProblemaSimples(std::uint32_t semente, int N, int I, int O) {
  Gerador g(semente);
  ProblemaAleatorio p;
  auto& dea = *p.dea;
  dea.NumDMU = N;
  dea.NumInputs = I;
  dea.NumOutputs = O;
  dea.DadosDeArquivo = true;
  for (int i = 1; i <= N; ++i) {
    for (int c = 1; c <= I + O; ++c) dea.MatDados[i][c] = Uniforme(g, 1.0, 100.0);
  }
  return p;
}

ProblemaAleatorio ProblemaVariado(std::uint32_t semente) {
  Gerador g(semente);
  ProblemaAleatorio p;
  auto& dea = *p.dea;
  // Mostly small problems, a few of the largest size.
  const double forma = Uniforme(g, 0.0, 1.0);
  dea.NumDMU = forma < 0.03   ? model::MaxDMU
               : forma < 0.12 ? Inteiro(g, 31, 149)
                              : Inteiro(g, 1, 30);
  const int variaveis = Inteiro(g, 2, model::MaxVariaveis);
  dea.NumInputs = Inteiro(g, 1, variaveis - 1);
  dea.NumOutputs = variaveis - dea.NumInputs;
  dea.DadosDeArquivo = true;
  p.modelo = Chance(g, 0.5) ? engine::Modelo::BCC : engine::Modelo::CCR;
  p.orientacao = Chance(g, 0.5) ? engine::Orientacao::Output : engine::Orientacao::Input;
  p.normalizar = Chance(g, 0.5);
  const double restricoes = Uniforme(g, 0.0, 1.0);
  if (restricoes < 0.55) SorteiaRestricoes(g, dea);
  if (restricoes > 0.35) SorteiaVirtuais(g, dea);
  // Values at the floor next to values near 100 make tableau entries of the
  // size of the solver's 1e-6 tolerances, which then decide instead of the data
  // (GLPK has tolerances of its own). So floors come only in problems without
  // extra rows, and only in the variables outside the normalisation row: a
  // DMU's virtual input (output) of 1e-5 in input (output) orientation leaves
  // the auxiliary row below 1e-6 after one pivot, and phase 1 declares the LP
  // infeasible while GLPK finds weights near 1e5.
  const bool espalhado = Chance(g, 0.25);
  const bool comPisos = dea.NumRestricoes == 0 && dea.NumRestrVirtuais == 0 && Chance(g, 0.5);
  const bool input = p.orientacao == engine::Orientacao::Input;
  for (int i = 1; i <= dea.NumDMU; ++i) {
    for (int c = 1; c <= variaveis; ++c) {
      const bool normalizacao = (c <= dea.NumInputs) == input;
      dea.MatDados[i][c] = Valor(g, espalhado, comPisos && !normalizacao);
    }
  }
  return p;
}

namespace {

void Forma(model::VariaveisDEA& dea, int N, int I, int O) {
  dea.NumDMU = N;
  dea.NumInputs = I;
  dea.NumOutputs = O;
  dea.DadosDeArquivo = true;
}

// Assurance-region pairs between neighbouring variables of one kind: rows
// v_a - U v_b <= 0 and L v_b - v_a <= 0, L = U when iguais.
void RegiaoDeSeguranca(Gerador& g, model::VariaveisDEA& dea, bool iguais) {
  const int I = dea.NumInputs, T = I + dea.NumOutputs;
  int R = 0;
  for (int a = 1; a < T && R + 2 <= model::MaxRestricoes; ++a) {
    const int b = a + 1;
    if (a == I || !Chance(g, 0.6)) continue;  // pairs stay within one kind
    const double L = std::pow(10.0, Uniforme(g, -1.0, 0.5));
    const double U = iguais ? L : L * std::pow(10.0, Uniforme(g, 0.1, 1.0));
    auto& r1 = dea.MatRestr[++R];
    r1.fill(0.0);
    r1[a] = 1.0;
    r1[b] = -U;
    auto& r2 = dea.MatRestr[++R];
    r2.fill(0.0);
    r2[a] = -1.0;
    r2[b] = L;
  }
  dea.NumRestricoes = R;
}

void LimitesVirtuais(Gerador& g, model::VariaveisDEA& dea) {
  const int I = dea.NumInputs, T = I + dea.NumOutputs;
  int V = 0;
  for (int j = 1; j <= T; ++j) {
    const int tipo = j <= I ? I : T - I;  // variables of its kind
    auto& l = dea.LimVirtuais[j];
    l = {};
    if (tipo < 2) continue;
    if (Chance(g, 0.5)) l.Lower = Uniforme(g, 0.02, 0.5 / tipo);
    if (Chance(g, 0.5)) l.Upper = Uniforme(g, 0.4, 0.9);
    V += (l.Lower != 0.0) + (l.Upper != 0.0);
  }
  dea.NumRestrVirtuais = V;
}

}  // namespace

ProblemaAleatorio ProblemaDaClasse(ClasseDados classe, LinhasExtras extras, std::uint32_t semente) {
  Gerador g(semente * 7919u + static_cast<std::uint32_t>(classe) * 131u +
            static_cast<std::uint32_t>(extras));
  ProblemaAleatorio p;
  auto& dea = *p.dea;
  p.modelo = semente % 2 ? engine::Modelo::BCC : engine::Modelo::CCR;
  p.orientacao = (semente / 2) % 2 ? engine::Orientacao::Output : engine::Orientacao::Input;
  auto& x = dea.MatDados;
  switch (classe) {
    case ClasseDados::Uniforme:
      Forma(dea, model::MaxDMU, 10, 10);
      for (int i = 1; i <= 150; ++i) {
        for (int c = 1; c <= 20; ++c) x[i][c] = Uniforme(g, 1.0, 100.0);
      }
      break;
    case ClasseDados::Unidades: {
      Forma(dea, 50, 5, 4);
      for (int c = 1; c <= 9; ++c) {
        const double unidade = std::pow(10.0, Uniforme(g, -3.0, 7.0));
        for (int i = 1; i <= 50; ++i) x[i][c] = unidade * Uniforme(g, 0.2, 2.0);
      }
      break;
    }
    case ClasseDados::ZerosArquivo:
    case ClasseDados::ZerosGrade: {
      Forma(dea, 50, 5, 5);
      const double piso = classe == ClasseDados::ZerosArquivo ? 1e-6 : 1e-5;
      const double zeros = Uniforme(g, 0.1, 0.6);
      for (int i = 1; i <= 50; ++i) {
        for (int c = 1; c <= 10; ++c) x[i][c] = Chance(g, zeros) ? piso : Uniforme(g, 1.0, 100.0);
      }
      break;
    }
    case ClasseDados::InteirosEmpates:
      Forma(dea, 30, 3, 2);
      for (int i = 1; i <= 30; ++i) {
        for (int c = 1; c <= 5; ++c) x[i][c] = std::max(1e-5, double(Inteiro(g, 0, 5)));
      }
      break;
    case ClasseDados::ColunaLarga: {
      Forma(dea, 30, 5, 5);
      const int larga = Inteiro(g, 1, 10);
      for (int i = 1; i <= 30; ++i) {
        for (int c = 1; c <= 10; ++c) {
          x[i][c] = c == larga ? std::pow(10.0, Uniforme(g, -6.0, 9.0)) : Uniforme(g, 1.0, 100.0);
        }
      }
      break;
    }
    case ClasseDados::Identicas:
      Forma(dea, 60, 4, 4);
      for (int i = 1; i <= 10; ++i) {
        for (int c = 1; c <= 8; ++c) x[i][c] = Uniforme(g, 1.0, 100.0);
      }
      for (int i = 11; i <= 60; ++i) x[i] = x[(i - 1) % 10 + 1];
      break;
  }
  switch (extras) {
    case LinhasExtras::Nenhuma: break;
    case LinhasExtras::Regiao: RegiaoDeSeguranca(g, dea, false); break;
    case LinhasExtras::RegiaoEscalada:
      RegiaoDeSeguranca(g, dea, false);
      p.normalizar = true;
      break;
    case LinhasExtras::RegiaoIgual: RegiaoDeSeguranca(g, dea, true); break;
    case LinhasExtras::Virtuais: LimitesVirtuais(g, dea); break;
  }
  return p;
}

}  // namespace korv::teste
