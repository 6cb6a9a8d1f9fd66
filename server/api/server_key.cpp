#include "server/api/server_key.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include "engine/os/files.h"
#include "server/state/regular_files.h"
#include "service/core/encoding.h"

namespace ostrel::server {
namespace {

constexpr unsigned kKeyBits = 2048;

using Buffer = std::unique_ptr<BIO, void (*)(BIO*)>;

EVP_PKEY* ReadPem(std::string_view pem) {
  const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free_all);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr);
  ERR_clear_error();
  return key;
}

void WritePem(const std::filesystem::path& file, const EVP_PKEY* key) {
  const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free_all);
  if (!PEM_write_bio_PrivateKey(buffer.get(), key, nullptr, nullptr, 0, nullptr, nullptr)) {
    throw std::runtime_error("cannot encode the server's key");
  }
  char* pem = nullptr;
  const auto length = static_cast<std::size_t>(BIO_get_mem_data(buffer.get(), &pem));
  ReplaceFile(file, AsBytes({pem, length}), FileAccess::kOwnerOnly);
}

std::string NumberInBase64(const EVP_PKEY* key, const char* name) {
  BIGNUM* number = nullptr;
  if (!EVP_PKEY_get_bn_param(key, name, &number))
    throw std::runtime_error("the server's key is no RSA key");
  Bytes bytes(BN_num_bytes(number));
  BN_bn2bin(number, bytes.data());
  BN_free(number);
  return ToBase64(bytes);
}

}  // namespace

ServerKey::ServerKey(const std::filesystem::path& file) : _key(nullptr, EVP_PKEY_free) {
  // A key that cannot be read is kept aside, in case it can be mended and the clients that know
  // its public half be served again.
  const std::optional<std::string> pem =
      ReadKeptFile(file, "private key", [&](std::string_view pem) {
        _key.reset(ReadPem(pem));
        return static_cast<bool>(_key);
      });
  if (pem) return;
  _key.reset(EVP_RSA_gen(kKeyBits));
  if (!_key) throw std::runtime_error("cannot make the server's key");
  WritePem(file, _key.get());
}

std::string ServerKey::PublicXml() const {
  return fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent></RSAKeyValue>",
                     NumberInBase64(_key.get(), OSSL_PKEY_PARAM_RSA_N),
                     NumberInBase64(_key.get(), OSSL_PKEY_PARAM_RSA_E));
}

std::optional<std::string> ServerKey::Decrypt(ByteView cipher) const {
  const std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> context(
      EVP_PKEY_CTX_new(_key.get(), nullptr), EVP_PKEY_CTX_free);
  Bytes plain(EVP_PKEY_get_size(_key.get()));
  std::size_t length = plain.size();
  if (!context || EVP_PKEY_decrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()) <= 0) {
    ERR_clear_error();
    return std::nullopt;
  }
  return std::string(AsText(plain).substr(0, length));
}

}  // namespace ostrel::server
