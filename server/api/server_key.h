// The server's RSA key pair, with which clients send the GUIDs that mask their keys.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

struct evp_pkey_st;

namespace ostrel::server {

class ServerKey {
 public:
  // Reads the private key from `file`, or makes one and writes it there for its owner's eyes only.
  explicit ServerKey(const std::filesystem::path& file);

  // In XML key-value form.
  std::string PublicXml() const;
  std::optional<std::string> Decrypt(ByteView cipher) const;

 private:
  std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> _key;
};

}  // namespace ostrel::server
