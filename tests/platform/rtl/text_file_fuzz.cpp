// libFuzzer target: arbitrary bytes read the way the data file is read, and
// every number read formatted again. Nothing may crash; only the library's
// own errors may leave.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/convert.h"
#include "platform/rtl/errors.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korv::rtl;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    TextFileReader r = TextFileReader::FromBytes(bytes);
    const int n = r.ReadInteger() % 8;
    r.ReadLn();
    r.ReadName();
    r.ReadName(true);
    for (int i = 0; i < n && !r.Eof(); ++i) {
      const double v = r.ReadReal();
      FormatFloatPD(v, 8, 6);
      FixedPoint(v, 10, 6);
      FormatN("%-10.6n", v);
      r.ReadLn();
    }
  } catch (const Exception&) {
  }
  double v = 0;
  int k = 0;
  TryStrToFloat(bytes, v);
  TryStrToInt(bytes, k);
  Utf8ToCp1252(bytes);
  Trim(bytes);
  return 0;
}
