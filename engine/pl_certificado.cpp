// The certified solve: watched Simplex, the check of its basis against a copy
// of the LP, and GLPK (floating point, then exact) when the check fails.
#include "engine/pl_certificado.h"

#include <glpk.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/base_longa.h"
#include "engine/certificado.h"
#include "engine/inviabilidade.h"
#include "engine/simplex.h"
#include "engine/simplex_longo.h"

namespace korv::engine {
namespace {

// The largest LP the entry accepts: the program's tableau.
constexpr int MaxCelulas = model::LinhasTableau * model::ColunasTableau;
constexpr int MaxNum = MaxNumeroVariavel + 1;

// 64-bit hash of one variable number, for the hash of a basis (the XOR over
// its basic variables; a pivot changes it by two XORs).
std::uint64_t HashVariavel(int v) {
  std::uint64_t z = static_cast<std::uint64_t>(v) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Watches Simplex: the pivot budget, a basis that comes back within a phase
// (Brent's cycle detection on the basis hash: a deterministic pivoting that
// meets a basis again goes round forever in exact arithmetic), and which
// equality rows' artificial columns Simplex negated.
class Vigia final : public VigiaSimplex {
 public:
  Vigia(int n, int m, int m3, bool* negada)
      : n_(n), m1_(m - m3), orcamento_(OrcamentoPivos(m, n)), negada_(negada) {
    for (int i = 1; i <= m; ++i) hash_ ^= HashVariavel(n + i);
    for (int i = 0; i <= m; ++i) negada_[i] = false;
  }

  bool AntesDoPivo(int fase, int, int, int sai, int entra) override {
    if (pivos_ >= orcamento_) {
      parouPorOrcamento = true;
      return false;
    }
    if (fase != fase_) {
      fase_ = fase;
      guardado_ = hash_;
      potencia_ = 1;
      passos_ = 0;
    } else {
      if (hash_ == guardado_) {
        repetiuBase = true;
        return false;
      }
      if (passos_ == potencia_) {
        guardado_ = hash_;
        potencia_ *= 2;
        passos_ = 0;
      }
    }
    ++passos_;
    ++pivos_;
    hash_ ^= HashVariavel(sai) ^ HashVariavel(entra);
    // An equality row's artificial variable that leaves in phase 1 has its
    // column negated by Simplex; leaving in phase 2 it is not.
    if (sai > n_ + m1_) negada_[sai - n_] = fase == 1;
    return true;
  }

  int pivos() const { return pivos_; }
  bool repetiuBase = false;
  bool parouPorOrcamento = false;

 private:
  int n_, m1_, orcamento_;
  bool* negada_;
  std::uint64_t hash_ = 0, guardado_ = 0;
  int fase_ = 0, potencia_ = 1, passos_ = 0, pivos_ = 0;
};

// The work of one solve, per thread: the copy of the LP and the answer read
// from a basis.
struct Trabalho {
  std::array<double, MaxCelulas> copia;
  std::array<bool, MaxNum + 1> negada;
  std::array<double, MaxNum + 1> x;     // structural values 1..n
  std::array<double, MaxNum + 1> y;     // row duals 1..m
  std::array<bool, MaxNum + 1> basica;  // variables 1..n+m in GLPK's basis
  double z = 0.0;                       // the optimum of x
  // The answer of GLPK nearest to a certificate so far.
  std::array<double, MaxNum + 1> xMelhor, yMelhor;
  std::array<bool, MaxNum + 1> basicaMelhor;
  double zMelhor = 0.0, desvioMelhor = HUGE_VAL;
};

void GuardaMelhor(Trabalho& t, double desvio) {
  if (!(desvio < t.desvioMelhor)) return;
  t.desvioMelhor = desvio;
  t.xMelhor = t.x;
  t.yMelhor = t.y;
  t.basicaMelhor = t.basica;
  t.zMelhor = t.z;
}
thread_local Trabalho trabalho;
thread_local ContagemRotas contagem;

// The point and the duals of a Simplex basis.
void LeBase(const double* T, int W, int m, int n, int m3, const std::uint8_t* colunas,
            const std::uint8_t* linhas, const bool* negada, double* x, double* y) {
  const int m1 = m - m3;
  for (int c = 1; c <= n; ++c) x[c] = 0.0;
  for (int i = 1; i <= m; ++i) y[i] = 0.0;  // a basic slack: dual 0
  for (int i = 1; i <= m; ++i) {
    if (linhas[i] <= n) x[linhas[i]] = T[i * W];
  }
  for (int j = 1; j <= n; ++j) {
    const int v = colunas[j];
    if (v <= n) continue;
    const int i = v - n;
    // T[0][j] is the change of the objective per unit of the row's slack,
    // minus its dual; a negated artificial column holds the dual itself.
    const double d = T[j];
    y[i] = i > m1 && negada[i] ? d : -d;
  }
}

void LeGLPK(glp_prob* p, const MapaColunas& mapa, int m, int n, double* x, double* y) {
  for (int c = 1; c <= n; ++c) {
    const double v = glp_get_col_prim(p, mapa.glpk[c]);
    x[c] = mapa.par[c] == 0 ? v : std::max(mapa.par[c] * v, 0.0);
  }
  for (int i = 1; i <= m; ++i) y[i] = glp_get_row_dual(p, i);
}

// Which of the variables 1..n+m GLPK's basis holds. Of an opposite pair
// whose free column is basic, the part that holds its value is.
void BaseGLPK(glp_prob* p, const MapaColunas& mapa, int m, int n, const double* x, bool* basica) {
  for (int c = 1; c <= n; ++c) {
    const bool bs = glp_get_col_stat(p, mapa.glpk[c]) == GLP_BS;
    if (mapa.par[c] == 0) basica[c] = bs;
    if (mapa.par[c] == 1) {
      basica[c] = bs && (x[c] > 0.0 || x[c + 1] == 0.0);
      basica[c + 1] = bs && !basica[c];
    }
  }
  for (int i = 1; i <= m; ++i) basica[n + i] = glp_get_row_stat(p, i) == GLP_BS;
}

// The basis of Simplex's lists: the variables its rows hold.
void BaseSimplex(int m, int n, const std::uint8_t* linhas, bool* basica) {
  for (int v = 1; v <= n + m; ++v) basica[v] = false;
  for (int i = 1; i <= m; ++i) basica[linhas[i]] = true;
}

// The check of an answer read from a basis: Certifica, and where the
// objective cancels heavily, the stored optimum against the basis's own in
// long double (base_longa.h). The larger deviation goes to desvio.
bool CertificaNaBase(const double* C, int Wc, int m, int n, int m3, const bool* basica,
                     const double* x, const double* y, double z, double* desvio) {
  double d = DesvioCertificado(C, Wc, m, n, m3, x, y, z);
  if (d <= EpsCertificado) d = std::max(d, DesvioOtimoDaBase(C, Wc, m, n, basica, x, z));
  *desvio = d;
  return d <= EpsCertificado;
}

// The optimum of a point and duals read from GLPK: its own value, or where
// the objective cancels heavily the least cancelled of c.x and b.y in long
// double (GLPK sums c.x in Doubles, off by 1e-4 there even after its exact
// simplex).
double OtimoGLPK(glp_prob* p, const double* C, int Wc, int m, int n, const double* x,
                 const double* y) {
  const double z = glp_get_obj_val(p);
  if (!ObjetivoCancela(C, n, x, z)) return z;
  std::array<long double, MaxNum + 1> xl, yl;
  for (int c = 1; c <= n; ++c) xl[c] = x[c];
  for (int i = 1; i <= m; ++i) yl[i] = y[i];
  return static_cast<double>(OtimoDaBase(C, Wc, m, n, xl.data(), yl.data()));
}

// An answer written back as Simplex leaves one: the basic variables in the
// rows (a row's own slack in its row, the basic weights in the rows whose slack
// is non-basic, in order), the non-basic ones in the columns.
void EscreveBase(double* T, int W, int m, int n, const bool* basica, const double* x,
                 const double* y, const double* C, int Wc, std::uint8_t* colunas,
                 std::uint8_t* linhas) {
  std::array<int, MaxNum + 1> estruturaisBasicas;
  int nb = 0;
  for (int c = 1; c <= n; ++c) {
    if (basica[c]) estruturaisBasicas[nb++] = c;
  }
  int proxima = 0, coluna = 1;
  for (int i = 1; i <= m; ++i) {
    if (basica[n + i]) {
      double folga = C[i * Wc];  // b - a.x
      for (int c = 1; c <= n; ++c) folga += C[i * Wc + c] * x[c];
      linhas[i] = static_cast<std::uint8_t>(n + i);
      T[i * W] = folga;
    } else if (proxima < nb) {
      const int v = estruturaisBasicas[proxima++];
      linhas[i] = static_cast<std::uint8_t>(v);
      T[i * W] = x[v];
    }
  }
  for (int c = 1; c <= n; ++c) {
    if (basica[c]) continue;
    double rc = C[c];
    for (int i = 1; i <= m; ++i) rc += y[i] * C[i * Wc + c];  // c_c - y.A_c
    colunas[coluna] = static_cast<std::uint8_t>(c);
    T[coluna] = rc;
    ++coluna;
  }
  for (int i = 1; i <= m && coluna <= n; ++i) {
    if (basica[n + i]) continue;
    colunas[coluna] = static_cast<std::uint8_t>(n + i);
    T[coluna] = -y[i];
    ++coluna;
  }
}

// GLPK's simplex, silent, without presolve, and bounded: a stall of its own
// ends at the iteration limit (not a time limit, so that the answer does not
// depend on how busy the machine is).
glp_smcp ParametrosGLPK(int m, int n) {
  glp_smcp parm;
  glp_init_smcp(&parm);
  parm.msg_lev = GLP_MSG_OFF;
  parm.presolve = GLP_OFF;
  parm.it_lim = OrcamentoPivos(m, n);
  return parm;
}

// GLPK's problem of the copy C: maximise; the less-or-equal rows, then the
// fixed ones; an opposite pair as one free column.
glp_prob* ProblemaGLPK(const double* C, int Wc, int m, int n, int m3, const MapaColunas& mapa) {
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, GLP_MAX);
  glp_add_rows(p, m);
  glp_add_cols(p, mapa.num);
  for (int c = 1; c <= n; ++c) {
    if (mapa.par[c] < 0) continue;
    glp_set_col_bnds(p, mapa.glpk[c], mapa.par[c] ? GLP_FR : GLP_LO, 0.0, 0.0);
    glp_set_obj_coef(p, mapa.glpk[c], C[c]);
  }
  std::array<int, MaxNum + 1> ind;
  std::array<double, MaxNum + 1> val;
  for (int i = 1; i <= m; ++i) {
    const double b = C[i * Wc];
    glp_set_row_bnds(p, i, i <= m - m3 ? GLP_UP : GLP_FX, b, b);
    int k = 0;
    for (int c = 1; c <= n; ++c) {
      const double a = -C[i * Wc + c];
      if (a == 0.0 || mapa.par[c] < 0) continue;
      ind[++k] = mapa.glpk[c];
      val[k] = a;
    }
    glp_set_mat_row(p, i, k, ind.data(), val.data());
  }
  return p;
}

// GLPK's floating-point tries on p, scaled. Its automatic scaling, then, when
// that finds no optimum, the LP unscaled from the standard basis, and, when
// neither finds a feasible point and no Farkas ray proves that there is none,
// its dual simplex scaled from the standard basis (on data at the floors with
// virtual-weight limits the primal's phase 1 misses points whose weights
// reach 1e7). Its pivot tolerance is lowered, since data at the floor (1e-6
// beside 100) make true pivots of that size; its tolerances on feasibility and
// reduced costs (1e-7) are looser than the check, so an optimum the check
// refuses gets a second pass from that basis with tight ones. Returns the
// status (StatusInviavel when a ray proves it).
int TentativasGLPK(const double* C, int Wc, int m, int n, int m3, glp_prob* p,
                   const MapaColunas& mapa, bool& aceito, InfoPL& info) {
  Trabalho& t = trabalho;
  bool otimoGLPK = false, semViavel = false;
  int status = StatusOtimo;
  for (int tentativa = 0; tentativa < 3 && !otimoGLPK && status == StatusOtimo; ++tentativa) {
    glp_smcp parm = ParametrosGLPK(m, n);
    if (tentativa == 1) {
      glp_unscale_prob(p);
      glp_std_basis(p);
    } else if (tentativa == 2) {
      if (!semViavel) break;
      glp_scale_prob(p, GLP_SF_AUTO);
      glp_std_basis(p);
      parm.meth = GLP_DUALP;
    }
    parm.tol_piv = 1e-12;
    for (double tol : {0.0, 1e-10}) {
      if (tol > 0.0) {
        // A few more pivots from GLPK's optimal basis, not a solve of its own.
        parm.tol_bnd = tol;
        parm.tol_dj = tol;
        parm.it_lim = m + n;
      }
      const int erro = glp_simplex(p, &parm);
      // No feasible point found: a Farkas ray may prove that there is none
      // (restriction rows that contradict each other), which ends the route.
      if (erro == 0 && glp_get_status(p) == GLP_NOFEAS && !otimoGLPK && tentativa < 2) {
        semViavel = true;
        if (ProvaInviabilidade(C, Wc, m, n, m3)) {
          status = StatusInviavel;
          info.rota = RotaPL::Inviavel;
        }
      }
      if (erro != 0 || glp_get_status(p) != GLP_OPT) break;
      otimoGLPK = true;
      LeGLPK(p, mapa, m, n, t.x.data(), t.y.data());
      BaseGLPK(p, mapa, m, n, t.x.data(), t.basica.data());
      t.z = glp_get_obj_val(p);
      aceito = CertificaNaBase(C, Wc, m, n, m3, t.basica.data(), t.x.data(), t.y.data(), t.z,
                               &info.desvioGLPK);
      GuardaMelhor(t, info.desvioGLPK);
      if (aceito) break;
      // The same basis solved afresh with more precision; where the objective
      // cancels heavily, its optimum as ResolveBase gives it.
      long double zLongo = 0.0L;
      if (ResolveBase(C, Wc, m, n, t.basica.data(), t.x.data(), t.y.data(), &zLongo)) {
        double z = 0.0;
        for (int c = 1; c <= n; ++c) z += C[c] * t.x[c];
        t.z = ObjetivoCancela(C, n, t.x.data(), z) ? static_cast<double>(zLongo) : z;
        aceito = CertificaNaBase(C, Wc, m, n, m3, t.basica.data(), t.x.data(), t.y.data(), t.z,
                                 &info.desvioGLPK);
        GuardaMelhor(t, info.desvioGLPK);
        if (aceito) break;
      }
      LeGLPK(p, mapa, m, n, t.x.data(), t.y.data());
      t.z = glp_get_obj_val(p);
    }
  }
  info.glpkSemOtimo = !otimoGLPK;
  return status;
}

// GLPK's exact rational simplex from p's basis (from the standard one when
// that basis is not valid), within its time. Returns GLPK's status.
int ExataGLPK(glp_prob* p, int m, int n) {
  glp_smcp exato = ParametrosGLPK(m, n);
  exato.tm_lim = TempoMaximoExato;
  if (glp_exact(p, &exato) != 0 && glp_get_status(p) == GLP_UNDEF) {
    glp_std_basis(p);
    glp_exact(p, &exato);
  }
  return glp_get_status(p);
}

// Sets p's basis to basica (variables 1..n+m); an opposite pair is basic
// as its free column when either part is.
void PoeBase(glp_prob* p, const MapaColunas& mapa, int m, int n, int m3, const bool* basica) {
  for (int c = 1; c <= n; ++c) {
    if (mapa.par[c] < 0) continue;
    const bool bs = basica[c] || (mapa.par[c] == 1 && basica[c + 1]);
    glp_set_col_stat(p, mapa.glpk[c], bs ? GLP_BS : mapa.par[c] == 1 ? GLP_NF : GLP_NL);
  }
  for (int i = 1; i <= m; ++i) {
    glp_set_row_stat(p, i, basica[n + i] ? GLP_BS : i <= m - m3 ? GLP_NU : GLP_NS);
  }
}

// Where GLPK's floating-point simplex found no basis that certifies, p starts
// from the long-double simplex's (simplex_longo.h): the exact simplex is then
// a few pivots from its end (5 ms on data at the floors with virtual-weight
// limits, where GLPK's own last basis takes up to 1 s). The exact simplex,
// not the re-solve of that basis, settles the LP: on the cross evaluation's
// secondary LP, whose equality row shrinks the feasible set to a face, an
// answer the check accepts may lie 3% from the optimum. p keeps its basis
// when the simplex finds none.
void PartidaLonga(const double* C, int Wc, int m, int n, int m3, glp_prob* p,
                  const MapaColunas& mapa) {
  std::array<bool, MaxNum + 1> basica;
  if (SimplexLongo(C, Wc, m, n, m3, basica.data())) PoeBase(p, mapa, m, n, m3, basica.data());
}

// The robust route on the copy C. Returns the status; on an optimum writes the
// answer back into T and the lists.
int RotaRobusta(const double* C, int Wc, double* T, int W, int m, int n, int m3,
                std::uint8_t* colunas, std::uint8_t* linhas, int statusPrescrito,
                double desvioPrescrito, InfoPL& info) {
  Trabalho& t = trabalho;
  t.desvioMelhor = HUGE_VAL;
  const MapaColunas mapa = MapeiaColunas(C, Wc, m, n);
  glp_prob* p = ProblemaGLPK(C, Wc, m, n, m3, mapa);
  const int saida = glp_term_out(GLP_OFF);  // the scaling reports on the terminal
  bool aceito = false;
  info.rota = RotaPL::GLPK;
  glp_scale_prob(p, GLP_SF_AUTO);
  int status = TentativasGLPK(C, Wc, m, n, m3, p, mapa, aceito, info);
  if (status == StatusOtimo && !aceito) {
    PartidaLonga(C, Wc, m, n, m3, p, mapa);
    // The exact simplex settles the rest, from the long-double simplex's
    // basis or GLPK's last; on an LP
    // whose rational numbers grow without end it runs out of time.
    info.rota = RotaPL::Exata;
    switch (ExataGLPK(p, m, n)) {
      case GLP_OPT:
        aceito = true;
        LeGLPK(p, mapa, m, n, t.x.data(), t.y.data());
        BaseGLPK(p, mapa, m, n, t.x.data(), t.basica.data());
        t.z = OtimoGLPK(p, C, Wc, m, n, t.x.data(), t.y.data());
        break;
      case GLP_UNBND: status = StatusIlimitado; break;
      case GLP_NOFEAS: status = StatusInviavel; break;
      default:
        // Not settled in time: the answer nearest to a certificate, of GLPK's
        // or Simplex's own, counted as uncertain.
        info.rota = RotaPL::Incerta;
        if (t.desvioMelhor < desvioPrescrito) {
          t.x = t.xMelhor;
          t.y = t.yMelhor;
          t.basica = t.basicaMelhor;
          t.z = t.zMelhor;
          aceito = true;
        } else {
          // Simplex's answer stays; a stopped solve reads as no optimum.
          status = statusPrescrito == StatusLimitePivos ? StatusInviavel : statusPrescrito;
        }
        break;
    }
  }
  if (aceito) {
    T[0] = t.z;
    EscreveBase(T, W, m, n, t.basica.data(), t.x.data(), t.y.data(), C, Wc, colunas, linhas);
  }
  glp_delete_prob(p);
  glp_term_out(saida);
  return status;
}

bool Finita(const double* C, int Wc, int m, int n) {
  for (int i = 0; i <= m; ++i) {
    for (int c = 0; c <= n; ++c) {
      if (!std::isfinite(C[i * Wc + c])) return false;
    }
  }
  return true;
}

}  // namespace

// Accepted answers of random DEA problems of every kind take 13 pivots at the
// median and 400 at the 99th percentile; 7 of 11422 took more than this (4380
// to 12143, phase-1 stalls with twenty restriction rows). It is about 9 ms of
// pivoting on the largest tableau.
int OrcamentoPivos(int m, int n) { return 20 * (m + n) + 1000; }

ContagemRotas& ContagemDaThread() { return contagem; }

void LiberaAmbienteDaThread() { glp_free_env(); }

bool CertificaBase(const double* copia, int Wc, const double* T, int W, int m, int n, int m3,
                   const std::uint8_t* colunas, const std::uint8_t* linhas, const bool* negada) {
  Trabalho& t = trabalho;
  LeBase(T, W, m, n, m3, colunas, linhas, negada, t.x.data(), t.y.data());
  BaseSimplex(m, n, linhas, t.basica.data());
  double desvio;
  return CertificaNaBase(copia, Wc, m, n, m3, t.basica.data(), t.x.data(), t.y.data(), T[0],
                         &desvio);
}

int ResolveCertificado(double* T, int W, int m, int n, int m3, int& status, std::uint8_t* colunas,
                       std::uint8_t* linhas, InfoPL* info) {
  const int Wc = n + 1;
  if (T == nullptr || m < 1 || n < 1 || m3 < 0 || m3 > m || W < Wc || (m + 1) * Wc > MaxCelulas) {
    status = StatusEntradaInvalida;
    return status;
  }
  Trabalho& t = trabalho;
  double* C = t.copia.data();
  for (int i = 0; i <= m; ++i) std::memcpy(C + i * Wc, T + i * W, Wc * sizeof(double));
  Vigia vigia(n, m, m3, t.negada.data());
  Simplex(T, W, m, n, m - m3, 0, m3, status, colunas, linhas, &vigia);
  InfoPL& inf = info ? *info : contagem.ultima;
  inf = {};
  inf.statusPrescrito = status;
  inf.pivos = vigia.pivos();
  inf.repetiuBase = vigia.repetiuBase;
  inf.parouPorOrcamento = vigia.parouPorOrcamento;
  ContagemRotas& k = contagem;
  ++k.total;
  k.repeticoes += vigia.repetiuBase;
  k.orcamentos += vigia.parouPorOrcamento;
  if (status == StatusEntradaInvalida) return status;
  if (status == StatusOtimo) {
    LeBase(T, W, m, n, m3, colunas, linhas, t.negada.data(), t.x.data(), t.y.data());
    bool aceito = Certifica(C, Wc, m, n, m3, t.x.data(), t.y.data(), T[0], &inf.desvioPrescrito);
    if (aceito && ObjetivoCancela(C, n, t.x.data(), T[0])) {
      // The rest of CertificaNaBase: the check itself has just been made.
      BaseSimplex(m, n, linhas, t.basica.data());
      inf.desvioPrescrito = std::max(
          inf.desvioPrescrito, DesvioOtimoDaBase(C, Wc, m, n, t.basica.data(), t.x.data(), T[0]));
      aceito = inf.desvioPrescrito <= EpsCertificado;
    }
    if (aceito) {
      if (info) k.ultima = *info;
      return status;
    }
  }
  inf.otimoPrescrito = T[0];
  if (Finita(C, Wc, m, n)) {
    status = RotaRobusta(C, Wc, T, W, m, n, m3, colunas, linhas, status,
                         status == StatusOtimo ? inf.desvioPrescrito : HUGE_VAL, inf);
  } else {
    // Data beyond the Doubles' range: GLPK refuses such coefficients outright.
    inf.rota = RotaPL::Incerta;
    status = StatusInviavel;
  }
  k.glpk += inf.rota == RotaPL::GLPK;
  k.exata += inf.rota == RotaPL::Exata;
  k.incertas += inf.rota == RotaPL::Incerta;
  k.inviaveis += inf.rota == RotaPL::Inviavel;
  k.semOtimo += status != StatusOtimo;
  if (info) k.ultima = *info;
  return status;
}

int ResolveCertificado(model::TTableau& T, int m, int n, int m3, int& status,
                       model::TListaColunas& colunas, model::TListaLinhas& linhas, InfoPL* info) {
  if (n >= static_cast<int>(colunas.size()) || m >= static_cast<int>(linhas.size()) ||
      m + 2 > static_cast<int>(T.size())) {
    status = StatusEntradaInvalida;
    return status;
  }
  return ResolveCertificado(T[0].data(), static_cast<int>(T[0].size()), m, n, m3, status,
                            colunas.data(), linhas.data(), info);
}

}  // namespace korv::engine
