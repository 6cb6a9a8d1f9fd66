// The hashes and ciphers behind requests, saves and bundle files. Any thread may call them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace CryptoUtil {

using AesIv = std::array<std::uint8_t, 16>;
using AesKey = std::array<std::uint8_t, 32>;
using Sha256Digest = std::array<std::uint8_t, 32>;

// These three give lower-case hex digits.
std::string Sha1(std::string_view text);
std::string Sha1(ByteView bytes);
std::string Sha256(ByteView bytes);

// The SHA-1 of bytes that come a piece at a time, in lower-case hex digits as Sha1 gives it.
class Sha1Stream {
 public:
  Sha1Stream();
  Sha1Stream(const Sha1Stream&) = delete;
  Sha1Stream& operator=(const Sha1Stream&) = delete;
  ~Sha1Stream();

  void Add(ByteView bytes);
  // Once, after the last piece.
  std::string Finish();

 private:
  void* _context;
};

Sha256Digest Sha256ToBytes(std::string_view text);
Sha256Digest Sha256ToBytes(ByteView bytes);
Bytes HMACSHA1(ByteView key, ByteView data);
Bytes HMACSHA256(ByteView key, ByteView data);
// A slow hash for a password, so that a stolen file does not give it away quickly.
Bytes Pbkdf2Sha256(std::string_view password, ByteView salt, int iterations);
// From the system's cryptographic source: for nonces and salts, never for the game's dice.
Bytes SecureRandomBytes(std::size_t count);

// AES-256-CBC with PKCS7 padding. The IV is the first half of the SHA-256 of its seed, and the key
// the whole SHA-256 of its own.
Bytes AESEncrypt(std::string_view data, std::string_view ivSeed, std::string_view keySeed);
Bytes AESEncrypt(ByteView data, std::string_view ivSeed, std::string_view keySeed);
Bytes AESEncrypt(std::string_view data, const AesIv& iv, const AesKey& key);
std::string AESDecrypt(ByteView data, std::string_view ivSeed, std::string_view keySeed);
std::string AESDecrypt(ByteView data, const AesIv& iv, const AesKey& key);
// What the seeds above become, for a caller that keeps them.
AesIv AesIvOf(std::string_view ivSeed);
AesKey AesKeyOf(std::string_view keySeed);

// PKCS#1 v1.5, under <RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent></RSAKeyValue>.
Bytes RSAEncrypt(ByteView data, std::string_view publicKey);

// XORs `a` in place with `b`, repeated as needed.
Bytes& Xor(Bytes& a, ByteView b);
// XORs at most the first `xorLengthMax` bytes with one byte made of `key` and the whole length.
// Doing it twice restores the data.
void Xor(std::span<std::uint8_t> bytes, int key, int xorLengthMax);
// The same for the first piece `start` of bytes that are `wholeLength` long in all.
void Xor(std::span<std::uint8_t> start, std::uint64_t wholeLength, int key, int xorLengthMax);

// The name under which a bundle or raw file is stored: its SHA-1, with "/" after two digits.
std::string AssetBundleNameToHash(std::string_view name);

}  // namespace CryptoUtil
}  // namespace ostrel
