#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/data/UserToken.h"
#include "protocol/model/GameEndReason.h"
#include "protocol/model/GameEndedInfo.h"
#include "protocol/records/NotificationStatus.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/lobby/LobbySettings.h"
#include "server/game/lobby/LobbyUser.h"
#include "server/game/lobby/LootTable.h"
#include "server/game/lobby/UserStore.h"

struct RequestAdCompleted;
struct RequestBuyProduct;
struct RequestChangeAvatar;
struct RequestChangeDeck;
struct RequestChangeName;
struct RequestOpenChest;
struct RequestStrikeReward;
struct RequestUnlockChest;
struct RequestUpgradeToken;
struct RequestUserStatus;
struct RequestVersion;

namespace server {

class Database;
class Sessions;

// The lobby side of the game: each login's name, avatar, decks, collection, currencies,
// fame, chests, special offers and quests, kept in the server's database. Handle answers
// the lobby's requests; the battle side asks it for decks and pays battles out through it.
// Every call runs in a transaction of its own (a part of the request's one when there is
// one) and queues its notifications only once its changes are in.
class LobbyService {
public:
    static constexpr std::int32_t ProtocolVersion = 15;

    // The id of the login's running battle, or the empty id. Called while the database is
    // held: take the database before any lock of your own, never the other way round.
    using GameLookup = std::function<std::string(const std::string& login)>;

    LobbyService(Database& db, Sessions& notifications, LobbySettings settings = {},
                 GameLookup currentGame = {});
    LobbyService(const LobbyService&) = delete;
    LobbyService& operator=(const LobbyService&) = delete;

    // False, doing nothing, for a request that is not the lobby's.
    bool Handle(const std::string& login, std::string_view requestName, std::string_view body);

    // The tokens of the login's active deck in slot order, with their levels.
    std::vector<UserToken> ActiveDeckTokens(const std::string& login);
    // Pays out a finished normal battle: coins and fame by result, a chest for a win when a
    // slot is free, and the win strike. Sends the values, chests and quest notifications.
    GameEndedInfo GrantBattleRewards(const std::string& login, GameEndReason result);
    // Marks the battle tutorial done; the first time it also brings a tutorial chest (ready
    // to open) when a slot is free.
    GameEndedInfo CompleteTutorial(const std::string& login);

    const DesignDatabase& Design() const { return _design; }

private:
    struct Call {
        const std::string& Login;
        LobbyUser& User;
        std::int64_t Now;
        // Names and JSON texts of the notifications to queue once the changes are in.
        std::vector<std::pair<std::string, std::string>> Outbox;
    };
    using Route = std::function<void(Call&, std::string_view body)>;

    template <typename Request>
    void AddRoute(void (LobbyService::*handler)(Call&, const Request&));
    void Run(const std::string& login, const std::function<void(Call&)>& action);
    LobbyUser NewUser();
    void RefreshOffers(Call& call);
    void StartStrikeQuest(LobbyUser& user, std::int64_t rechargedAt);
    FameLevel FameLevelOf(const LobbyUser& user) const;

    void OnVersion(Call& call, const RequestVersion& request);
    void OnUserStatus(Call& call, const RequestUserStatus& request);
    void OnChangeName(Call& call, const RequestChangeName& request);
    void OnChangeAvatar(Call& call, const RequestChangeAvatar& request);
    void OnChangeDeck(Call& call, const RequestChangeDeck& request);
    void OnUpgradeToken(Call& call, const RequestUpgradeToken& request);
    void OnUnlockChest(Call& call, const RequestUnlockChest& request);
    void OnOpenChest(Call& call, const RequestOpenChest& request);
    void OnBuyProduct(Call& call, const RequestBuyProduct& request);
    void OnAdCompleted(Call& call, const RequestAdCompleted& request);
    void OnStrikeReward(Call& call, const RequestStrikeReward& request);

    bool IsValidDecks(const LobbyUser& user, std::int32_t activeDeck,
                      const std::vector<std::string>& decks) const;
    void Upgrade(LobbyUser& user, std::string_view tokenId) const;
    // Essence to open the chest now; 0 for one that is unlocked.
    std::int32_t ForceOpenPrice(const Chest& chest, std::int64_t now) const;
    void Buy(Call& call, const RequestBuyProduct& request);
    bool Pay(Call& call, const LdbProduct& product, const RequestBuyProduct& request);

    template <typename Notification>
    static void Send(Call& call, const Notification& notification);
    static void SendName(Call& call, NotificationStatus status = NotificationStatus::Ok);
    static void SendAvatar(Call& call, NotificationStatus status = NotificationStatus::Ok);
    static void SendDecks(Call& call, NotificationStatus status = NotificationStatus::Ok);
    static void SendLoot(Call& call);
    static void SendValues(Call& call);
    static void SendOnboarding(Call& call);
    static void SendChests(Call& call);
    static void SendMarket(Call& call);
    static void SendQuests(Call& call);

    Database& _db;
    Sessions& _notifications;
    LobbySettings _settings;
    GameLookup _currentGame;
    DesignDatabase _design;
    LootTable _loot;
    UserStore _store;
    // Drawn only while the database is held, so one draw at a time.
    std::mt19937_64 _random;
    std::unordered_map<std::string_view, Route> _routes;
};

}  // namespace server
