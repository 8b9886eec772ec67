/*
 * Derives password hashes with OpenSSL's scrypt. Make picks a new salt and parameters and stores
 * them beside the hash; Matches repeats the derivation with the stored ones and compares.
 */
#include "server/core/PasswordHash.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>

#include "server/core/SecureRandom.h"

namespace server {
namespace {

constexpr std::size_t SaltBytes = 16;
constexpr std::size_t HashBytes = 32;

// Reads only the salt, N, R and P, so Make can pass a result whose Hash is still empty.
std::vector<unsigned char> Scrypt(std::string_view password, const PasswordHash& parameters) {
    const std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)> kdf(
        EVP_KDF_fetch(nullptr, "SCRYPT", nullptr), &EVP_KDF_free);
    const std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> context(
        kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr, &EVP_KDF_CTX_free);
    if (!context) throw std::runtime_error("scrypt is not available");

    // OpenSSL takes these by non-const pointer, so they are copied and must live until the
    // derivation is done.
    std::uint64_t n = parameters.N;
    std::uint32_t r = parameters.R;
    std::uint32_t p = parameters.P;
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD,
                                          const_cast<char*>(password.data()), password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                          const_cast<unsigned char*>(parameters.Salt.data()),
                                          parameters.Salt.size()),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_SCRYPT_N, &n),
        OSSL_PARAM_construct_uint32(OSSL_KDF_PARAM_SCRYPT_R, &r),
        OSSL_PARAM_construct_uint32(OSSL_KDF_PARAM_SCRYPT_P, &p),
        OSSL_PARAM_construct_end()};
    std::vector<unsigned char> hash(HashBytes);
    if (EVP_KDF_derive(context.get(), hash.data(), hash.size(), params) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return hash;
}

}  // namespace

PasswordHash PasswordHash::Make(std::string_view password, int cost) {
    PasswordHash result;
    result.Salt = SecureRandom::Bytes(SaltBytes);
    // The cost is an exponent: 14 gives N = 16384, which with R = 8 takes about 16 MiB, and each
    // step up doubles it. It must stay below 64 for the shift.
    result.N = std::uint64_t{1} << cost;
    result.R = 8;
    result.P = 1;
    result.Hash = Scrypt(password, result);
    return result;
}

bool PasswordHash::Matches(std::string_view password) const {
    const std::vector<unsigned char> hash = Scrypt(password, *this);
    // Sizes are checked first because the comparison reads both to one length. Its time does not
    // depend on where the bytes differ.
    return hash.size() == Hash.size() && CRYPTO_memcmp(hash.data(), Hash.data(), hash.size()) == 0;
}

}  // namespace server
