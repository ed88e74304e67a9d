// Unit LeiaMe: the FAQ window, shown by "FAQ" of the main menu. It keeps its
// text and scroll position from one showing to the next.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/bit_btn.h"
#include "platform/forms/form.h"
#include "platform/forms/memo.h"

namespace korv {

struct Programa;

class TFAQ : public forms::Form {
 public:
  TFAQ(forms::Application& app, Programa& p);

  forms::Memo* Memo1;
  forms::BitBtn* BitBtOk;  // "&Ok "

  void BitBtOkClick(forms::Object* Sender);

 private:
  [[maybe_unused]] Programa& P;
};

// The lines of the FAQ text.
std::vector<std::string> TextoFAQ();

}  // namespace korv
