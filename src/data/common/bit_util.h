// Single bits of a number, and numbers written in other bases.
#pragma once

#include <string>

namespace ostrel::BitUtil {

// Digit 1 is the lowest bit; digits wrap around after 32.
bool IsBitOn(int value, int digit);

// The number of binary digits, rounded up to a multiple of `baseBit`, and those digits.
int BitLength(int value, int baseBit);
std::string BitNum(int value, int baseBit);

// Four groups of `length` digits in base 2, 8, 10 or 16: "0000 0000 0000 1010".
std::string ToAnyBase(int value, int baseNum, int length);

}  // namespace ostrel::BitUtil
