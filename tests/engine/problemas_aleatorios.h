// Random DEA problems with a fixed seed, for the GLPK comparison and the
// benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "engine/blocos_lp.h"
#include "model/dea_state.h"

namespace korv::teste {

struct ProblemaAleatorio {
  std::unique_ptr<model::VariaveisDEA> dea = std::make_unique<model::VariaveisDEA>();
  engine::Modelo modelo = engine::Modelo::CCR;
  engine::Orientacao orientacao = engine::Orientacao::Input;
  bool normalizar = false;
};

// Positive data in [1, 100) for N DMUs, I inputs and O outputs; no restrictions.
ProblemaAleatorio ProblemaSimples(std::uint32_t semente, int N, int I, int O);

// A problem of random shape (1 to 150 DMUs, 2 to 20 variables, mostly small),
// model, orientation and scaling, with data of several magnitudes (floor values
// included), and at random assurance-region rows and virtual-weight limits,
// some of them contradictory.
ProblemaAleatorio ProblemaVariado(std::uint32_t semente);

// The classes of data that break a plain tableau simplex, one problem per seed;
// model and orientation come from the seed (all four pairs in every four seeds).
enum class ClasseDados {
  Uniforme,         // 150 DMUs x 10+10, values in [1, 100)
  Unidades,         // 50 x 5+4, each column in its own unit, 1e-3 .. 1e7
  ZerosArquivo,     // 50 x 5+5, 10-60% zeros read from a file (floor 1e-6)
  ZerosGrade,       // the same typed into the grid (floor 1e-5)
  InteirosEmpates,  // 30 x 3+2 small integers 0..5 (ties, zeros at the grid's floor)
  ColunaLarga,      // 30 x 5+5, one column spanning 1e-6 .. 1e9
  Identicas,        // 60 x 4+4, ten distinct DMUs each repeated six times
};
// Extra rows of a problem of a class.
enum class LinhasExtras {
  Nenhuma,
  Regiao,          // assurance-region rows L v_b <= v_a <= U v_b, unscaled
  RegiaoEscalada,  // the same with the columns scaled
  RegiaoIgual,     // pairs with L = U (an equality written as two rows), unscaled
  Virtuais,        // limits on the virtual-weight shares
};
ProblemaAleatorio ProblemaDaClasse(ClasseDados classe, LinhasExtras extras, std::uint32_t semente);

}  // namespace korv::teste
