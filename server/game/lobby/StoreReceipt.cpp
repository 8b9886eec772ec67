/*
 * Signs a store purchase with HMAC-SHA256 and checks a receipt by signing the same product and
 * transaction again and comparing the texts.
 */
#include "server/game/lobby/StoreReceipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <span>

#include "server/game/lobby/LowerHex.h"

namespace server {

std::string StoreReceipt::Sign(std::string_view key, std::string_view storeProductId,
                               std::string_view transactionId) {
    // Signer and checker must build identical text: "p1" and "t9" become "p1:t9".
    const std::string message = std::string(storeProductId) + ":" + std::string(transactionId);
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(),
         &length);
    // Only the bytes HMAC wrote are converted: 32 for SHA-256, giving 64 digits.
    return LowerHex::Of(std::span(mac.data(), length));
}

bool StoreReceipt::Matches(std::string_view receipt, std::string_view key,
                           std::string_view storeProductId, std::string_view transactionId) {
    const std::string expected = Sign(key, storeProductId, transactionId);
    // Sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both sides.
    // Its running time does not reveal where the texts differ.
    return receipt.size() == expected.size() &&
           CRYPTO_memcmp(receipt.data(), expected.data(), expected.size()) == 0;
}

}  // namespace server
