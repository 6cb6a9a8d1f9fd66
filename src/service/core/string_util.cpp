#include "service/core/string_util.h"

#include <array>

#include "engine/text/number_format.h"
#include "engine/text/utf.h"

namespace ostrel::Vyn::StringUtil {

std::string BytesToString(ByteView bytes) {
  return ToUtf8(ToUtf32(AsText(bytes)));
}

Bytes StringToBytes(std::string_view text) {
  return ToBytes(text);
}

std::string GetBytesReadable(std::int64_t size, std::string_view format) {
  constexpr int kStep = 1024;
  constexpr std::array kUnits = {"KB", "MB", "GB", "TB", "PB", "EB"};
  if (size < kStep) return FormatNumber(size, "0 B");

  std::size_t unit = 0;
  for (; size >= kStep * kStep; size /= kStep) ++unit;
  return FormatNumber(static_cast<double>(size) / kStep, format) + kUnits[unit];
}

std::string IntToAmountString(int amount) {
  return IntToAmountString(std::int64_t{amount});
}

std::string IntToAmountString(std::int64_t amount) {
  return FormatNumber(amount, "n0");
}

}  // namespace ostrel::Vyn::StringUtil
