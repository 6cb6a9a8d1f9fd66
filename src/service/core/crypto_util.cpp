/*
 * Wraps OpenSSL's hashes, HMAC, AES and RSA, and adds two XOR routines and the naming of asset
 * bundles. Nearly every OpenSSL call passes through Check, which turns a failure into a
 * CryptoError and empties the library's error queue. The overloads narrow down to a few workers:
 * Digest for whole hashes, RunAes for both directions of AES, ReadPublicKey for RSA keys. Seeds
 * given as text become an IV and a key through SHA-256 before they reach the cipher.
 */
#include "service/core/crypto_util.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>
#include <pugixml.hpp>

#include "service/core/encoding.h"

namespace ostrel::CryptoUtil {
namespace {

// Frees an OpenSSL object with the function it is built with. A null pointer is not passed to that
// function, so a failed creation can be wrapped first and checked afterwards.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The condition is worked out before the call, so callers chain steps with && and the first
// failure stops the rest. That is why each chain tests its context first.
void Check(bool isOk, const char* complaint) {
  if (isOk) return;
  // What stays in the thread's error queue would confuse the next TLS connection.
  ERR_clear_error();
  throw CryptoError(complaint);
}

// Looking an algorithm up by name walks the provider tables under a lock, which costs more than
// hashing a short text; each one is looked up once and then kept for the whole process.
const EVP_MD* Sha1Algorithm() {
  static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA1", nullptr);
  return algorithm;
}

const EVP_MD* Sha256Algorithm() {
  static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return algorithm;
}

const EVP_CIPHER* AesAlgorithm() {
  static EVP_CIPHER* const algorithm = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return algorithm;
}

// The buffer must have room for the algorithm's whole digest: 20 bytes for SHA-1, 32 for SHA-256.
// An algorithm that could not be fetched is null and counts as a failure.
bool Digest(const EVP_MD* algorithm, ByteView bytes, std::uint8_t* digest) {
  return algorithm && EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, algorithm, nullptr);
}

// The values go straight to EVP_CipherInit_ex, which takes 1 for encrypting and 0 for decrypting,
// so they must not change.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

template <class Output>
Output RunAes(Direction direction, ByteView input, const AesIv& iv, const AesKey& key) {
  // The cipher counts in int: a longer input would wrap around and be read past its end.
  constexpr std::size_t kMostInput = std::numeric_limits<int>::max() - 64;
  Check(input.size() <= kMostInput, "cannot cipher more than 2 GiB at once");
  const Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // One block of spare room, because padding lengthens the text by 1 to 16 bytes. Encrypting 20
  // bytes gives 16 from the update and 16 from the final step, 32 in all; decrypting those gives
  // 16 and 4. Even an empty text becomes one block.
  Output output(input.size() + iv.size(), 0);
  auto* const out = reinterpret_cast<unsigned char*>(output.data());
  int length = 0;
  int tail = 0;
  // The final step writes behind what the update wrote, so it needs the length from there. In
  // decrypting it also checks the padding, which is where a wrong key usually shows.
  Check(context &&
            EVP_CipherInit_ex(context.get(), AesAlgorithm(), nullptr, key.data(), iv.data(),
                              direction) &&
            EVP_CipherUpdate(context.get(), out, &length, input.data(),
                             static_cast<int>(input.size())) &&
            EVP_CipherFinal_ex(context.get(), out + length, &tail),
        direction == kEncrypt ? "cannot encrypt" : "cannot decrypt: wrong key or damaged data");
  // Cuts off the spare room; left in, it would trail the result as zero bytes.
  output.resize(length + tail);
  return output;
}

constexpr const char* kMalformedKey = "the RSA public key is malformed";

// Reads one Base64 element as a big-endian number. A missing element reads as an empty text, and a
// number without bytes is refused as malformed.
Owned<BIGNUM> ReadKeyNumber(const pugi::xml_document& key, const char* name) {
  Bytes bytes;
  try {
    bytes = FromBase64(key.document_element().child_value(name));
  } catch (const Base64Error&) {
    throw CryptoError(kMalformedKey);
  }
  Check(!bytes.empty(), kMalformedKey);
  return {BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr), BN_free};
}

// Takes the two numbers from below the root element, whatever that is called, and has OpenSSL
// build a public key from them.
Owned<EVP_PKEY> ReadPublicKey(std::string_view xml) {
  pugi::xml_document document;
  Check(document.load_buffer(xml.data(), xml.size()), kMalformedKey);
  const auto modulus = ReadKeyNumber(document, "Modulus");
  const auto exponent = ReadKeyNumber(document, "Exponent");

  const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // The builder keeps pointers to the numbers until OSSL_PARAM_BLD_to_param has run, so modulus
  // and exponent must live at least that long.
  Check(builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) &&
            OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()),
        kMalformedKey);
  const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                    EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Check(context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()) > 0,
        kMalformedKey);
  // From here on the caller's Owned frees the key.
  return {key, EVP_PKEY_free};
}

}  // namespace

std::string Sha1(std::string_view text) {
  return Sha1(AsBytes(text));
}

std::string Sha1(ByteView bytes) {
  std::array<std::uint8_t, SHA_DIGEST_LENGTH> digest{};
  Check(Digest(Sha1Algorithm(), bytes, digest.data()), "cannot hash");
  return ToHex(digest);
}

Sha1Stream::Sha1Stream() : _context(EVP_MD_CTX_new()) {
  auto* const context = static_cast<EVP_MD_CTX*>(_context);
  if (!context) throw std::bad_alloc();
  if (!EVP_DigestInit_ex(context, Sha1Algorithm(), nullptr)) {
    // A constructor that throws gets no destructor call, so the context has to be freed by hand
    // before Check throws.
    EVP_MD_CTX_free(context);
    Check(false, "cannot hash");
  }
}

Sha1Stream::~Sha1Stream() {
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(_context));
}

// The pieces count as one text: adding "ab" and then "c" gives the same hash as Sha1 of "abc".
void Sha1Stream::Add(ByteView bytes) {
  Check(EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(_context), bytes.data(), bytes.size()),
        "cannot hash");
}

// Ends the stream: OpenSSL takes no more data into this context without a new start, so Finish is
// called once, after the last Add.
std::string Sha1Stream::Finish() {
  std::array<std::uint8_t, SHA_DIGEST_LENGTH> digest{};
  Check(EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(_context), digest.data(), nullptr),
        "cannot hash");
  return ToHex(digest);
}

std::string Sha256(ByteView bytes) {
  return ToHex(Sha256ToBytes(bytes));
}

Sha256Digest Sha256ToBytes(std::string_view text) {
  return Sha256ToBytes(AsBytes(text));
}

Sha256Digest Sha256ToBytes(ByteView bytes) {
  Sha256Digest digest{};
  Check(Digest(Sha256Algorithm(), bytes, digest.data()), "cannot hash");
  return digest;
}

Bytes HMACSHA1(ByteView key, ByteView data) {
  // To OpenSSL a null key means "the previous one", not an empty one.
  const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
  Bytes digest(SHA_DIGEST_LENGTH);
  Check(HMAC(Sha1Algorithm(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(),
             digest.data(), nullptr),
        "cannot hash");
  return digest;
}

// Gives 32 raw bytes; the signature of a store receipt is these in hex. An empty key is replaced
// by a pointer that is not null, for the reason given in HMACSHA1.
Bytes HMACSHA256(ByteView key, ByteView data) {
  const void* keyBytes = key.empty() ? static_cast<const void*>("") : key.data();
  Bytes digest(SHA256_DIGEST_LENGTH);
  Check(HMAC(Sha256Algorithm(), keyBytes, static_cast<int>(key.size()), data.data(), data.size(),
             digest.data(), nullptr),
        "cannot hash");
  return digest;
}

// Asks for 32 bytes, exactly one SHA-256 block, so the iterations are run through once. The same
// password, salt and count give the same key; changing any of them gives another.
Bytes Pbkdf2Sha256(std::string_view password, ByteView salt, int iterations) {
  Bytes key(SHA256_DIGEST_LENGTH);
  Check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, Sha256Algorithm(),
                          static_cast<int>(key.size()), key.data()) == 1,
        "cannot hash");
  return key;
}

// Throws when the generator fails, so a caller does not go on with the zeros the buffer starts
// with.
Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  Check(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "no random bytes");
  return bytes;
}

// The same two seeds give the same IV and key each time, so what is encrypted here opens again in
// AESDecrypt with the same pair.
Bytes AESEncrypt(std::string_view data, std::string_view ivSeed, std::string_view keySeed) {
  return AESEncrypt(data, AesIvOf(ivSeed), AesKeyOf(keySeed));
}

Bytes AESEncrypt(ByteView data, std::string_view ivSeed, std::string_view keySeed) {
  return AESEncrypt(AsText(data), ivSeed, keySeed);
}

Bytes AESEncrypt(std::string_view data, const AesIv& iv, const AesKey& key) {
  return RunAes<Bytes>(kEncrypt, AsBytes(data), iv, key);
}

std::string AESDecrypt(ByteView data, std::string_view ivSeed, std::string_view keySeed) {
  return AESDecrypt(data, AesIvOf(ivSeed), AesKeyOf(keySeed));
}

std::string AESDecrypt(ByteView data, const AesIv& iv, const AesKey& key) {
  return RunAes<std::string>(kDecrypt, data, iv, key);
}

// The IV is one block, the first 16 of the digest's 32 bytes. The digest is a temporary that lives
// to the end of the statement, so the copy must be made within it.
AesIv AesIvOf(std::string_view ivSeed) {
  AesIv iv{};
  std::copy_n(Sha256ToBytes(ivSeed).begin(), iv.size(), iv.begin());
  return iv;
}

// The whole digest serves as the key: its 32 bytes are just what AES-256 needs, however long the
// seed is.
AesKey AesKeyOf(std::string_view keySeed) {
  return Sha256ToBytes(keySeed);
}

Bytes RSAEncrypt(ByteView data, std::string_view publicKey) {
  const auto key = ReadPublicKey(publicKey);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
  // The result is as long as the modulus. PKCS #1 padding takes at least 11 bytes of that, so a
  // 2048-bit key, 256 bytes, encrypts at most 245 bytes of data; longer data fails in the check
  // below.
  Bytes cipher(EVP_PKEY_get_size(key.get()));
  std::size_t length = cipher.size();
  Check(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
            EVP_PKEY_encrypt(context.get(), cipher.data(), &length, data.data(), data.size()) > 0,
        "cannot encrypt with this RSA key");
  cipher.resize(length);
  return cipher;
}

// Changes the first argument in place and returns it. The key repeats: {1, 2, 3} under {5} becomes
// {4, 7, 6}, and a second pass restores it. An empty key is refused because the index is taken
// modulo its length.
Bytes& Xor(Bytes& a, ByteView b) {
  Check(!b.empty(), "the XOR key is empty");
  for (std::size_t index = 0; index < a.size(); ++index) a[index] ^= b[index % b.size()];
  return a;
}

void Xor(std::span<std::uint8_t> bytes, int key, int xorLengthMax) {
  Xor(bytes, bytes.size(), key, xorLengthMax);
}

// For data that may come in part: start holds its first bytes, wholeLength counts all of it. The
// length goes into the mask, so passing the part's own length instead would give another mask.
void Xor(std::span<std::uint8_t> start, std::uint64_t wholeLength, int key, int xorLengthMax) {
  const auto keyByte = static_cast<std::uint8_t>(key);
  const auto sum = static_cast<std::uint8_t>(keyByte + wholeLength);
  // The sum wraps at 256: key 200 with length 100 gives 300, so a mask of 44. With length 56 it
  // comes to 0, which would change nothing, and the key byte 200 is used instead.
  const std::uint8_t mask = sum != 0 ? sum : keyByte;
  // A negative limit touches no byte, and one beyond the span stops at its end.
  const auto count = std::clamp<std::ptrdiff_t>(xorLengthMax, 0, std::ssize(start));
  for (std::uint8_t& byte : start.first(count)) byte ^= mask;
}

// The first two digits become a folder: a hash that begins "ab12" becomes a path that begins
// "ab/12".
std::string AssetBundleNameToHash(std::string_view name) {
  return Sha1(name).insert(2, "/");
}

}  // namespace ostrel::CryptoUtil
