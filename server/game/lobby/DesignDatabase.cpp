/*
 * Parses the embedded JSON into the design data, stamps it with its content hash and then answers
 * lookups by linear scan. The pointers it hands out point into this object's own data, so they
 * must not outlive it.
 */
#include "server/game/lobby/DesignDatabase.h"

#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "protocol/json/Json.h"
#include "server/game/lobby/LowerHex.h"

namespace server {

DesignDatabase DesignDatabase::Embedded() {
    Ldb ldb;
    const JsonStatus read = Json<Ldb>::Read(EmbeddedJson(), ldb);
    if (!read.Ok()) throw std::runtime_error("unreadable design database: " + read.Error());
    ldb.Hash = HashOf(ldb);
    return DesignDatabase(std::move(ldb));
}

std::string DesignDatabase::HashOf(Ldb ldb) {
    // Emptying the field first makes the result independent of a hash already stored in the copy.
    ldb.Hash.clear();
    const std::string text = Json<Ldb>::Write(ldb);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return LowerHex::Of(digest);
}

const LdbToken* DesignDatabase::FindToken(std::string_view id) const {
    for (const LdbToken& token : _ldb.Tokens) {
        if (token.Id == id) return &token;
    }
    return nullptr;
}

const LdbProduct* DesignDatabase::FindProduct(std::string_view id) const {
    for (const auto* products : {&_ldb.EssenceProducts, &_ldb.CoinProducts, &_ldb.ChestProducts}) {
        for (const LdbProduct& product : *products) {
            if (product.Id == id) return &product;
        }
    }
    return nullptr;
}

::FameLevel DesignDatabase::FameLevelOf(std::int32_t fame) const {
    // A step's value still belongs to its own level: with steps 10, 20, 30, 40, fame 10 gives
    // index 0, 11 gives index 1 and 41 falls through to FameLevel5.
    const auto& steps = _ldb.Consts.FameSteps;
    for (std::size_t i = 0; i < steps.size() && i < 4; ++i) {
        if (steps[i] >= fame) return static_cast<::FameLevel>(i);
    }
    return ::FameLevel::FameLevel5;
}

}  // namespace server
