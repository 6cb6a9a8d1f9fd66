/*
 * Writes integers as digits and tests their bits, using the unsigned 32-bit pattern where a sign
 * would get in the way. Digits makes the bare text, which BitNum and ToAnyBase pad with zeros;
 * ToAnyBase then cuts it into groups.
 */
#include "data/common/bit_util.h"

#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

#include "data/common/appli_string_util.h"
#include "engine/text/strings.h"

namespace ostrel::BitUtil {
namespace {

constexpr unsigned kBitsPerValue = 32;
constexpr int kGroupCount = 4;

// Only base 10 has a sign; the others show a negative number's bits.
std::string Digits(int value, int base) {
  const auto bits = static_cast<std::uint32_t>(value);
  switch (base) {
    case 2:
      return fmt::format("{:b}", bits);
    case 8:
      return fmt::format("{:o}", bits);
    case 10:
      return fmt::format("{}", value);
    case 16:
      return fmt::format("{:X}", bits);
    default:
      throw std::invalid_argument("The base must be 2, 8, 10 or 16");
  }
}

}  // namespace

bool IsBitOn(int value, int digit) {
  // Unsigned arithmetic makes the wrap well defined: digit 33 reads bit 0, and digit 0 reads bit
  // 31.
  const unsigned bit = (static_cast<unsigned>(digit) - 1) % kBitsPerValue;
  return (static_cast<std::uint32_t>(value) >> bit & 1) != 0;
}

int BitLength(int value, int baseBit) {
  if (baseBit < 1) throw std::invalid_argument("A group needs at least one bit");
  const int length = static_cast<int>(Digits(value, 2).size());
  // Integer division rounds up: 10 has four binary digits, so groups of 3 give (4 + 2) / 3 * 3 =
  // 6. Zero counts as one digit.
  return (length + baseBit - 1) / baseBit * baseBit;
}

std::string BitNum(int value, int baseBit) {
  return PadLeft(Digits(value, 2), BitLength(value, baseBit), '0');
}

std::string ToAnyBase(int value, int baseNum, int length) {
  const std::string digits = PadLeft(Digits(value, baseNum), length * kGroupCount, '0');
  return Join(StringUtil::SplitCount(digits, length), " ");
}

}  // namespace ostrel::BitUtil
