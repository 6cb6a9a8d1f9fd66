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

// As "n0" writes it, but by hand: a count that changes on every frame, such as a live's score, is
// written in place and takes nothing from the heap.
std::string IntToAmountString(std::int64_t amount) {
  constexpr int kGroup = 3;
  std::array<char, 32> buffer{};
  auto first = buffer.end();
  // Unsigned, so that the lowest amount has a magnitude too.
  std::uint64_t rest =
      amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  int digits = 0;
  do {
    if (digits > 0 && digits % kGroup == 0) *--first = ',';
    *--first = static_cast<char>('0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest != 0);
  if (amount < 0) *--first = '-';
  return {first, buffer.end()};
}

}  // namespace ostrel::Vyn::StringUtil
