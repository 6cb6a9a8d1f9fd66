#include "service/core/encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <openssl/evp.h>

namespace ostrel {

std::string ToBase64(ByteView bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

namespace {

// A character's six bits, shifted to where they stand among the 24 bits of the four characters
// that make three bytes. Every character that is not of the alphabet sets bit 24 instead.
using Sextets = std::array<std::uint32_t, 256>;
constexpr std::uint32_t kNotBase64 = 1u << 24;

constexpr Sextets SextetsAt(int place) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  Sextets sextets{};
  sextets.fill(kNotBase64);
  for (std::uint32_t value = 0; value < kAlphabet.size(); ++value) {
    sextets[static_cast<unsigned char>(kAlphabet[value])] = value << (6 * (3 - place));
  }
  return sextets;
}

constexpr std::array<Sextets, 4> kSextets = {SextetsAt(0), SextetsAt(1), SextetsAt(2),
                                             SextetsAt(3)};

// Answers come in Base64, some twice over, so this runs over every byte that the server sends:
// a table for each place of a quartet takes it in a few instructions a character.
std::uint32_t Quartet(const char* text) {
  const auto at = [text](int place) {
    return kSextets[place][static_cast<unsigned char>(text[place])];
  };
  return at(0) | at(1) | at(2) | at(3);
}

}  // namespace

Bytes FromBase64(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  std::string packed;
  if (std::ranges::any_of(kWhiteSpace, [&](char blank) { return text.find(blank) != text.npos; })) {
    packed = text;
    std::erase_if(packed, [&](char character) { return kWhiteSpace.find(character) != text.npos; });
    text = packed;
  }
  if (text.empty()) return {};

  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
    throw Base64Error();
  }
  // The padding stands for zero bits.
  std::array<char, 4> last{'A', 'A', 'A', 'A'};
  std::copy_n(text.end() - 4, 4 - padding.size(), last.begin());

  Bytes bytes(text.size() / 4 * 3);
  std::uint8_t* out = bytes.data();
  std::uint32_t flags = 0;
  for (const char* quartet = text.data(); quartet < text.data() + text.size() - 4; quartet += 4) {
    const std::uint32_t bits = Quartet(quartet);
    flags |= bits;
    out[0] = static_cast<std::uint8_t>(bits >> 16);
    out[1] = static_cast<std::uint8_t>(bits >> 8);
    out[2] = static_cast<std::uint8_t>(bits);
    out += 3;
  }
  const std::uint32_t bits = Quartet(last.data());
  flags |= bits;
  out[0] = static_cast<std::uint8_t>(bits >> 16);
  out[1] = static_cast<std::uint8_t>(bits >> 8);
  out[2] = static_cast<std::uint8_t>(bits);
  if (flags & kNotBase64) throw Base64Error();
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string ToHex(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace ostrel
