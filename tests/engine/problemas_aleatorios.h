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

}  // namespace korv::teste
