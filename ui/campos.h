// Reading what is typed in the windows' fields.
#pragma once

#include "platform/forms/mask_edit.h"

namespace korv {

// A count typed in a masked field: the text without leading and trailing
// blanks and control characters, as a decimal integer; an empty text or one
// that is not an integer (digits with a blank between them) counts as 0.
int ContagemDoCampo(const forms::MaskEdit& campo);

}  // namespace korv
