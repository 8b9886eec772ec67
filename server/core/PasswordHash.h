#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace server {

// A password as the server keeps it: a salted scrypt hash with the parameters it was made
// with, so the cost can rise for new accounts without breaking old ones.
struct PasswordHash {
    std::vector<unsigned char> Salt;
    std::uint64_t N = 0;
    std::uint32_t R = 0;
    std::uint32_t P = 0;
    std::vector<unsigned char> Hash;

    // A fresh random salt and scrypt's N = 2 to the power `cost`.
    static PasswordHash Make(std::string_view password, int cost);
    // Compares in constant time.
    bool Matches(std::string_view password) const;
};

}  // namespace server
