// Unit AvCruz: the cross-evaluation window FormAvCruz. Showing it while hidden
// runs the whole cross evaluation (always CCR, input-oriented, without
// restriction rows) and fills its cross-efficiency matrix with the two means;
// "&Salvar" writes the cross-evaluation file.
#pragma once

#include "platform/forms/bit_btn.h"
#include "platform/forms/file_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/static_text.h"
#include "platform/forms/string_grid.h"

namespace korv {

struct Programa;

// Titles of the two rows of means (two leading blanks each).
inline constexpr const char* TituloMedia = "  Média";
inline constexpr const char* TituloMediaSemDiagonal = "  Média*";
// A mean without the diagonal where no other DMU rates (a single DMU).
inline constexpr const char* SemMediaSemDiagonal = "-";

class TFormAvCruz : public forms::Form {
 public:
  TFormAvCruz(forms::Application& app, Programa& p);

  forms::StaticText* StxNome;
  forms::StringGrid* StgAvCruz;
  forms::BitBtn* BBtnSalvar;
  forms::BitBtn* BitBtnCancel;
  forms::SaveDialog* SDialogResult2;
  forms::SaveDialog* SDialogDados;  // not used
  forms::SaveDialog* SaveDialog1;   // not used
  forms::SaveDialog* SaveDialog2;   // not used

  // The whole evaluation.
  void FormShow(forms::Object* Sender);
  // "Cancela&r": back to the data window, advanced choice "Nenhum".
  void BitBtnCancelClick(forms::Object* Sender);
  // "&Salvar": the cross-evaluation file (advanced/arquivo_av_cruz.cpp).
  void BBtnSalvarClick(forms::Object* Sender);

 private:
  void EscreveTitulos();
  void EscreveMatriz();

  Programa& P;
};

// A number of the matrix as the grid and the file show it: the locale's number
// format, 8 significant digits, NumDecimais decimals, no padding.
std::string NumeroAvCruz(const Programa& p, double valor);

}  // namespace korv
