/*
 * Draws bytes from OpenSSL's generator and writes them as hexadecimal text, plain or grouped as a
 * GUID. A failed draw throws, so callers do not go on with bytes that were left zero.
 */
#include "server/core/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace server {
namespace {

std::string ToHex(const std::vector<unsigned char>& bytes, std::size_t from, std::size_t to) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        // The high half comes first, so 0x3f gives "3f".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace

std::vector<unsigned char> SecureRandom::Bytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the random generator failed");
    }
    return bytes;
}

std::string SecureRandom::Hex(std::size_t byteCount) {
    return ToHex(Bytes(byteCount), 0, byteCount);
}

std::string SecureRandom::Guid() {
    std::vector<unsigned char> bytes = Bytes(16);
    // The version goes into the high half of byte 6 and the variant into the top two bits of byte
    // 8: 0xab becomes 0x4b, and 0xff becomes 0xbf.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    return ToHex(bytes, 0, 4) + '-' + ToHex(bytes, 4, 6) + '-' + ToHex(bytes, 6, 8) + '-' +
           ToHex(bytes, 8, 10) + '-' + ToHex(bytes, 10, 16);
}

}  // namespace server
