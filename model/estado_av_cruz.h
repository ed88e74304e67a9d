// State of the cross evaluation, owned by unit AvCruz (the program object holds
// the last one).
#pragma once

#include <array>

#include "model/dea_types.h"

namespace korv {

// N x N cross-efficiency matrix, entry [i][o] counted from 1.
using TMatAvCruz = std::array<std::array<double, model::MaxDMU + 1>, model::MaxDMU + 1>;

}  // namespace korv
