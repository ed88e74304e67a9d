/*
 * Trims a masked field's text and parses it, 0 on failure.
 */
#include "ui/campos.h"

#include "platform/rtl/convert.h"

namespace korv {

int ContagemDoCampo(const forms::MaskEdit& campo) {
  int contagem = 0;
  return rtl::TryStrToInt(rtl::Trim(campo.Text()), contagem) ? contagem : 0;
}

}  // namespace korv
