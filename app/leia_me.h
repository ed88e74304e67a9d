// Unit LeiaMe: the window FAQ.
#pragma once

#include "app/programa.h"
#include "platform/forms/form.h"

namespace korv {

class TFAQ : public forms::Form {
 public:
  TFAQ(forms::Application& app, Programa& p);

 private:
  Programa& P;
};

}  // namespace korv
