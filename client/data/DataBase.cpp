/*
 * Loads the design database from the settings when it is first asked for, and works out the
 * server's time from the device clock.
 */
#include "client/data/DataBase.h"

#include <chrono>

#include "engine/platform/Storage.h"
#include "protocol/json/Json.h"

const Ldb& DataBase::Ldb() {
    std::optional<::Ldb>& kept = ClientContext::Get<Kept>().ldb;
    // An empty result is kept as well, so the settings are read once per context unless SetLdb
    // fills the value first.
    if (!kept) {
        ::Ldb stored;
        const std::string text = engine::Storage::Settings().GetString(std::string(LootDbKey), "");
        // A stored value that cannot be read counts as none.
        if (!text.empty() && !Json<::Ldb>::Read(text, stored).Ok()) stored = {};
        kept = std::move(stored);
    }
    return *kept;
}

void DataBase::SetLdb(::Ldb ldb) {
    // Written out before the move below empties `ldb`.
    engine::Storage::Settings().Set(LootDbKey, Json<::Ldb>::Write(ldb));
    ClientContext::Get<Kept>().ldb = std::move(ldb);
}

int64_t DataBase::ServerNow() {
    const auto device = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return device + TimeCorrection();
}
