#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/data/Gdb.h"
#include "client/data/Udb.h"
#include "protocol/data/Ldb.h"
#include "protocol/model/GameEndedInfo.h"

// Holds the game's three databases: the design database (kept in the settings under
// "LootDB"), the signed-in user's data (none until it is asked for) and the queue of
// battle states; plus the server clock's offset and the last battle's result.
class DataBase {
public:
    static constexpr std::string_view LootDbKey = "LootDB";

    // Read from the settings on first use; an unreadable stored value gives an empty one.
    static const ::Ldb& Ldb();
    // Kept in memory and written to the settings at once.
    static void SetLdb(::Ldb ldb);

    static ::Udb* Udb() { return _udb.get(); }
    static void SetUdb(std::unique_ptr<::Udb> udb) { _udb = std::move(udb); }

    static ::Gdb& Gdb() { return _gdb; }

    // Server clock minus device clock, in Unix seconds; 0 until the server tells.
    static int64_t TimeCorrection() { return _timeCorrection; }
    static void SetTimeCorrection(int64_t seconds) { _timeCorrection = seconds; }
    // The server's present time: the device clock moved by TimeCorrection().
    static int64_t ServerNow();

    static GameEndedInfo& LastGameResults() { return _lastGameResults; }

    // Forgets everything held in memory, as at the start of the process.
    static void Reset();

private:
    static inline std::optional<::Ldb> _ldb;
    static inline std::unique_ptr<::Udb> _udb;
    static inline ::Gdb _gdb;
    static inline int64_t _timeCorrection = 0;
    static inline GameEndedInfo _lastGameResults;
};
