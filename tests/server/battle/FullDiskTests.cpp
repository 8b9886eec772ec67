/*
 * Checks that what players are told agrees with what the server has stored when storage fails. Two
 * tests put a small disk at the data folder before the first start, fill it, expect status 500 and
 * no notification, then free it and restart to read back what was kept. The last one removes a
 * stored action while the server is stopped and expects the battle to be dropped at the next
 * start. A restart is what makes these checks count, because the new server has only the data
 * folder to go by.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/LogCapture.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/json/Json.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "server/core/Database.h"
#include "server/core/Statement.h"
#include "server/core/Transaction.h"
#include "tests/server/SmallDisk.h"
#include "tests/server/battle/GameServerFixture.h"
#include "tests/server/battle/HttpPlayer.h"

namespace {

using namespace std::chrono_literals;

// 8 << 20 is 8 * 1,048,576 = 8,388,608, or 8 MiB.
constexpr std::size_t DiskSize = 8 << 20;
// Long enough for a notification to have come if the server had sent one.
constexpr auto Quiet = 500ms;

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Two players in a battle, the first on move, as the state they joined with shows.
class FullDiskTest : public GameServerFixture {
protected:
    // The 60 s estimate is far longer than two searches need to meet, so the bot that joins a lone
    // seeker stays out of these battles.
    static server::GameSettings Settings() {
        server::GameSettings settings;
        settings.Battles.Estimate = 60s;
        return settings;
    }

    // Needs a running server, since BaseUrl() reads it. Only `a` asks to join; `b` is told of
    // turns all the same. `first` and `second` point into the two optionals and so stay usable
    // across a restart.
    void Join() {
        a.emplace(BaseUrl());
        b.emplace(BaseUrl());
        a->Send(RequestFindGame{GameType::Normal});
        b->Send(RequestFindGame{GameType::Normal});
        gameId = a->Next<NotificationUserGameChanged>().GameId;
        // Taken though its value is unused: Next gives the oldest notification of a type, so one
        // left here would be mistaken for the answer after a restart when `b` is the first on
        // move.
        b->Next<NotificationUserGameChanged>();
        a->Send(RequestJoinGame{});
        start = a->Next<NotificationJoinedGame>().State;
        first = start.PlayerState.CurrentPlayerId == a->Login() ? &*a : &*b;
        second = first == &*a ? &*b : &*a;
    }

    std::optional<HttpPlayer> a;
    std::optional<HttpPlayer> b;
    HttpPlayer* first = nullptr;
    HttpPlayer* second = nullptr;
    std::string gameId;
    State start;
};

TEST_F(FullDiskTest, ATurnThatCannotBeStoredIsShownToNobodyAndPlaysOnceTheDiskHasRoom) {
    SmallDisk disk(Directory(), DiskSize);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
    StartServer(Settings());
    Join();

    disk.Fill();
    // TrySend and not Send, because Send fails the test on any status but 200.
    EXPECT_EQ(first->TrySend(RequestTurn{0, 1}), 500);
    EXPECT_FALSE(Has(first->During(Quiet), NotificationStateChanged::PacketName));
    EXPECT_FALSE(Has(second->During(Quiet), NotificationStateChanged::PacketName));

    // The battle is where it was: the same turn, sent again, is the one that counts.
    disk.Free();
    first->Send(RequestTurn{0, 1});
    const NotificationStateChanged shown = second->Next<NotificationStateChanged>();
    // The turn goes from 0 to 1, so the refused attempt has not been counted.
    EXPECT_EQ(shown.State.CurrentTurn, 1);
    EXPECT_EQ(first->Next<NotificationStateChanged>().State.CurrentTurn, 1);

    StopServer();
    StartServer(Settings());
    first->SignIn(BaseUrl());
    first->Send(RequestJoinGame{});
    const NotificationJoinedGame rejoined = first->Next<NotificationJoinedGame>();
    EXPECT_EQ(rejoined.State.GameId, gameId);
    // Comparing the JSON text covers every field written, so the state rebuilt from disk must
    // equal the one shown before the restart.
    EXPECT_EQ(Json<State>::Write(rejoined.State), Json<State>::Write(shown.State));
}

TEST_F(FullDiskTest, ARenameThatCannotBeStoredIsNotToldAsDone) {
    SmallDisk disk(Directory(), DiskSize);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small disk here";
    StartServer(Settings());
    HttpPlayer player(BaseUrl());
    player.Send(RequestUserStatus{});
    // Taking the name out of the inbox matters: During also reports notifications that came
    // earlier, and this one would look like news of the rename.
    const std::string before = player.Next<NotificationNameChanged>().Name;

    disk.Fill();
    EXPECT_EQ(player.TrySend(RequestChangeName{"Lost Name"}), 500);
    EXPECT_FALSE(Has(player.During(Quiet), NotificationNameChanged::PacketName));

    disk.Free();
    // After the restart the name has to come from the disk and not from the memory of the server
    // that refused the rename.
    StopServer();
    StartServer(Settings());
    player.SignIn(BaseUrl());
    player.Send(RequestUserStatus{});
    EXPECT_EQ(player.Next<NotificationNameChanged>().Name, before);
}

TEST_F(FullDiskTest, AStoredBattleWithAGapInItsActionsIsRefusedAndLogged) {
    StartServer(Settings());
    Join();
    // Two turns are played so that a later action is still stored once number 0 is gone, which
    // makes a gap and not an empty battle. Each player waits for the other's state first, as a
    // turn sent out of order is dropped.
    first->Send(RequestTurn{0, 1});
    second->Next<NotificationStateChanged>();
    second->Send(RequestTurn{0, 0});
    first->Next<NotificationStateChanged>();
    StopServer();
    {
        // Opened after the server has stopped and closed at the end of this block, before it
        // starts again.
        server::Database db(Directory() / "server.db");
        server::Transaction transaction(db);
        server::Statement(db, "DELETE FROM battle_actions WHERE game_id = ? AND number = 0")
            .Bind(1, gameId)
            .Step();
        transaction.Commit();
    }

    // Must exist before the start, as the line is logged while the stored battles are loaded.
    engine::LogCapture log;
    StartServer(Settings());
    EXPECT_EQ(log.Count("battle " + gameId + " dropped: its stored actions miss number 0"), 1);
    first->SignIn(BaseUrl());
    first->Send(RequestUserStatus{});
    // The empty id tells the player that there is no battle to return to.
    EXPECT_TRUE(IsEmptyGuid(first->Next<NotificationUserGameChanged>().GameId));
}

}  // namespace
