// Bytes as text, and sizes and amounts for display. They lie in `Vyn` because the game has a
// `StringUtil` of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel::Vyn::StringUtil {

// Reads UTF-8; what is not valid becomes the replacement character.
std::string BytesToString(ByteView bytes);
Bytes StringToBytes(std::string_view text);

// "512 B", or with the format "F2", "1.50KB".
std::string GetBytesReadable(std::int64_t size, std::string_view format);
// "1,234,567": every amount of currency, coins, points or fans that a page shows is written so.
std::string IntToAmountString(int amount);
std::string IntToAmountString(std::int64_t amount);

}  // namespace ostrel::Vyn::StringUtil
