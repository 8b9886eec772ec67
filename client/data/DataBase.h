#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/context/ClientContext.h"
#include "client/data/Gdb.h"
#include "client/data/Udb.h"
#include "protocol/data/Ldb.h"
#include "protocol/model/GameEndedInfo.h"

// Holds the game's three databases: the design database (kept in the settings under
// "LootDB"), the signed-in user's data (none until it is asked for) and the queue of
// battle states; plus the server clock's offset and the last battle's result. All of it lives
// in the current client context; a clean restart forgets the user's data, the queue and the
// result.
class DataBase {
public:
    static constexpr std::string_view LootDbKey = "LootDB";

    // Read from the settings on first use; an unreadable stored value gives an empty one.
    static const ::Ldb& Ldb();
    // Kept in memory and written to the settings at once.
    static void SetLdb(::Ldb ldb);

    static ::Udb* Udb() { return ClientContext::Get<Session>().udb.get(); }
    static void SetUdb(std::unique_ptr<::Udb> udb) {
        ClientContext::Get<Session>().udb = std::move(udb);
    }

    static ::Gdb& Gdb() { return ClientContext::Get<Session>().gdb; }

    // Server clock minus device clock, in Unix seconds; 0 until the server tells.
    static int64_t TimeCorrection() { return ClientContext::Get<Kept>().timeCorrection; }
    static void SetTimeCorrection(int64_t seconds) {
        ClientContext::Get<Kept>().timeCorrection = seconds;
    }
    // The server's present time: the device clock moved by TimeCorrection().
    static int64_t ServerNow();

    static GameEndedInfo& LastGameResults() {
        return ClientContext::Get<Session>().lastGameResults;
    }

private:
    // What a clean restart forgets: the user's data, the queued battle states, the last result.
    struct Session {
        static constexpr auto Lives = ClientContext::Lifetime::Session;
        std::unique_ptr<::Udb> udb;
        ::Gdb gdb;
        GameEndedInfo lastGameResults;
    };
    struct Kept {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        std::optional<::Ldb> ldb;
        int64_t timeCorrection = 0;
    };
};
