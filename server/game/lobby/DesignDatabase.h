#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/data/Ldb.h"
#include "protocol/model/FameLevel.h"

namespace server {

// The game-design database the server plays by and sends to clients: the data file
// server/data/ldb.json, built into the server. Its Hash is the SHA-256, in lower-case hex,
// of its JSON as the server writes it with Hash empty, so any change of content changes it.
class DesignDatabase {
public:
    // The built-in data file, read and hashed; throws std::runtime_error when it does not read.
    static DesignDatabase Embedded();
    static std::string HashOf(Ldb ldb);

    const Ldb& Data() const { return _ldb; }
    // Null when there is no such token or product (shop products only, no special offers).
    const LdbToken* FindToken(std::string_view id) const;
    const LdbProduct* FindProduct(std::string_view id) const;
    // The fame level reached with `fame` points, as the client derives it from FameSteps.
    ::FameLevel FameLevelOf(std::int32_t fame) const;

private:
    explicit DesignDatabase(Ldb ldb) : _ldb(std::move(ldb)) {}
    // The text of server/data/ldb.json, put into the build by CMake.
    static std::string_view EmbeddedJson();

    Ldb _ldb;
};

}  // namespace server
