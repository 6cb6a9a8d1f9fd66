#include "service/core/encoding.h"

#include <algorithm>

#include <openssl/evp.h>

namespace ostrel {

std::string ToBase64(ByteView bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  std::string packed;
  if (std::ranges::any_of(kWhiteSpace, [&](char blank) { return text.find(blank) != text.npos; })) {
    packed = text;
    std::erase_if(packed, [&](char character) { return kWhiteSpace.find(character) != text.npos; });
    text = packed;
  }
  if (text.empty()) return {};

  // OpenSSL reads "=" as a zero wherever it stands, so the padding is checked here.
  const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
  if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) {
    throw Base64Error();
  }
  Bytes bytes(text.size() / 4 * 3);
  if (EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size())) !=
      std::ssize(bytes)) {
    throw Base64Error();
  }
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
