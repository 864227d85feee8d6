/*
 * Encrypts and decrypts whole strings in memory through OpenSSL. Both public calls share one
 * helper, which checks the sizes, runs the init, update and final steps in that order, and returns
 * the bytes they produced. Each call makes its own cipher context, so nothing carries over between
 * calls.
 */
#include "foundation/save/file_security.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace qf::inline foundation {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The values matter: they are passed to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Transform(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  // OpenSSL takes lengths as int; the spare block keeps the padded size within int too.
  if (input.empty() || input.size() > INT_MAX - kBlockSize) {
    throw std::invalid_argument(direction == Direction::Encrypt ? "plainText" : "cipherText");
  }
  if (key.size() != kKeySize) throw std::invalid_argument("Key");
  if (iv.size() != kBlockSize) throw std::invalid_argument("IV");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes of text become 32, and 16 also become 32, so one extra
  // block is enough.
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  const bool done =
      cipher &&
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) &&
      EVP_CipherUpdate(cipher.get(), out, &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), out + body, &tail);
  if (!done) {
    throw std::runtime_error(direction == Direction::Encrypt ? "the text does not encrypt"
                                                             : "the bytes do not decrypt");
  }
  // Cuts the spare room off; after decryption this also drops the padding.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string ZKFileSecurity::Encrypt(std::string_view plainText, std::string_view key, std::string_view iv) {
  return Transform(Direction::Encrypt, plainText, key, iv);
}

std::string ZKFileSecurity::Decrypt(std::string_view cipherText, std::string_view key, std::string_view iv) {
  return Transform(Direction::Decrypt, cipherText, key, iv);
}

}  // namespace qf::inline foundation
