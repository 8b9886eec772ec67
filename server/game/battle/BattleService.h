#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "protocol/model/GameEndedInfo.h"
#include "server/game/battle/BattleAction.h"
#include "server/game/battle/BattleSettings.h"
#include "server/game/battle/BattleStore.h"
#include "server/game/battle/StoredBattle.h"
#include "server/game/lobby/UserStore.h"
#include "server/game/rules/SplitMix64.h"

struct RequestCancelFindGame;
struct RequestFindGame;
struct RequestJoinGame;
struct RequestSurrender;
struct RequestTurn;

namespace server {

class BattleRoom;
class Database;
class LobbyService;
class Sessions;
struct ServiceContext;

// The battle side of the game: matchmaking (two searching players meet; one who has waited
// past the estimate meets the bot), the tutorial (at once, against its scripted opponent and
// without a turn clock), and every running battle with its turn clock, stored as it goes so
// that a restart carries on with it. Handle answers the battle requests; CurrentGame tells
// the lobby which battle a login plays.
//
// Requests that do not fit change nothing and are dropped with a warning: a turn from a
// player not on move, with an index outside the state's available turns or a rotation
// outside 0 to 3, and a turn or surrender of a login without a battle. The turn clock moves
// the battle on, so the client still gets its next state. A search with fewer than
// C::DeckSizeMin tokens in the active deck is answered NotAcceptable. A player who lets
// MissedTurnsToLose turns in a row run out has left and loses by surrender, so that a battle
// ends even when nobody plays it any more.
//
// Each call runs with the database held (the request's transaction, or one a timer opens)
// and takes the service's own lock after it; timers wait holding neither. What a request
// changes in memory (a battle moved on, started or ended, a search ended) is put back as
// stored when its transaction rolls back, even after a failed commit, and its notifications
// go out only once it is durable.
class BattleService {
public:
    static constexpr std::int32_t PanicSeconds = 5;
    static constexpr std::int32_t MissedTurnsToLose = 3;

    // Rebuilds the battles that were running when the server stopped.
    BattleService(const ServiceContext& context, LobbyService& lobby, BattleSettings settings);
    ~BattleService();
    BattleService(const BattleService&) = delete;
    BattleService& operator=(const BattleService&) = delete;

    // False, doing nothing, for a request that is not the battles'.
    bool Handle(const std::string& login, std::string_view requestName, std::string_view body);
    // The id of the login's running battle, or the empty text.
    std::string CurrentGame(const std::string& login);

private:
    struct Seeker {
        std::string Login;
        // Tells this search from a later one of the same login.
        std::uint64_t Ticket = 0;
        std::chrono::steady_clock::time_point Since;
        std::unique_ptr<boost::asio::steady_timer> BotTimer;
    };
    using Route = std::function<void(const std::string& login, std::string_view body)>;

    template <typename Request>
    void AddRoute(void (BattleService::*handler)(const std::string&, const Request&));
    void OnFindGame(const std::string& login, const RequestFindGame& request);
    void OnCancelFindGame(const std::string& login, const RequestCancelFindGame& request);
    void OnJoinGame(const std::string& login, const RequestJoinGame& request);
    void OnTurn(const std::string& login, const RequestTurn& request);
    void OnSurrender(const std::string& login, const RequestSurrender& request);

    void Seek(const std::string& login);
    void Queue(const std::string& login, std::chrono::steady_clock::time_point since);
    void SeekAgain(const std::string& login);
    void StopSeeking(const std::string& login);
    void OnBotJoins(const std::string& login, std::uint64_t ticket);

    StoredPlayer Person(const std::string& login, std::vector<StoredToken> deck);
    std::vector<StoredToken> ActiveDeck(const std::string& login);
    StoredPlayer BotAgainst(const StoredPlayer& person);
    void Start(StoredBattle battle);
    BattleRoom& Open(StoredBattle battle);
    void PayOut(const StoredBattle& battle, std::vector<GameEndedInfo>& results);
    void Restore();
    // Opens the stored battle and replays its actions; throws when they do not fit.
    void Rebuild(BattleStore::Saved saved);
    void Reload(const std::string& gameId);

    BattleRoom* RoomOf(const std::string& login);
    void Act(BattleRoom& room, const BattleAction& action);
    void Close(BattleRoom& room);
    // Starts the new state's turn clock and, when the bot is on move, its thinking.
    void Schedule(BattleRoom& room);
    void Count(BattleRoom& room, std::int32_t seconds);
    void SendCountdown(const BattleRoom& room, const std::string& login,
                       const std::string& playerId);
    // Runs `action` for the room under both locks, unless the room is gone or has moved on
    // from the state the timer was set for.
    void OnTimer(const std::string& gameId, std::uint64_t ticket,
                 const std::function<void(BattleRoom&)>& action);

    template <typename Notification>
    void Send(const std::string& login, const Notification& notification);

    Database& _db;
    Sessions& _notifications;
    boost::asio::io_context& _io;
    LobbyService& _lobby;
    const BattleSettings _settings;
    BattleStore _store;
    UserStore _users;
    std::unordered_map<std::string_view, Route> _routes;

    std::mutex _mutex;
    SplitMix64 _random;
    // In the order they started searching.
    std::vector<Seeker> _seekers;
    std::uint64_t _searches = 0;
    std::unordered_map<std::string, std::unique_ptr<BattleRoom>> _rooms;
    std::unordered_map<std::string, std::string> _gameOf;
};

}  // namespace server
