#pragma once

#include <string>
#include <string_view>

namespace qf::inline foundation {

// The cipher of the saved-record files: AES-256 in CBC mode with PKCS7 padding. Safe on any thread.
// Bad arguments throw std::invalid_argument, and bytes that do not decrypt std::runtime_error.
class ZKFileSecurity {
 public:
  static std::string Encrypt(std::string_view plainText, std::string_view key, std::string_view iv);
  static std::string Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv);
};

}  // namespace qf::inline foundation
