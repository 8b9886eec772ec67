#include "client/data/DataBase.h"

#include <chrono>

#include "engine/platform/Storage.h"
#include "protocol/json/Json.h"

const Ldb& DataBase::Ldb() {
    if (!_ldb) {
        ::Ldb stored;
        const std::string text = engine::Storage::Settings().GetString(std::string(LootDbKey), "");
        // A stored value that cannot be read counts as none.
        if (!text.empty() && !Json<::Ldb>::Read(text, stored).Ok()) stored = {};
        _ldb = std::move(stored);
    }
    return *_ldb;
}

void DataBase::SetLdb(::Ldb ldb) {
    engine::Storage::Settings().Set(LootDbKey, Json<::Ldb>::Write(ldb));
    _ldb = std::move(ldb);
}

int64_t DataBase::ServerNow() {
    const auto device = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return device + _timeCorrection;
}

void DataBase::Reset() {
    _ldb.reset();
    _udb.reset();
    _gdb.States.clear();
    _timeCorrection = 0;
    _lastGameResults = {};
}
