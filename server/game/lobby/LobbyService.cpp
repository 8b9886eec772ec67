/*
 * Answers lobby requests and books battle results by changing one user's stored state at a time.
 * Handle finds the route for a packet name, and the route parses the body and calls its typed
 * handler. All of this happens inside Run, which loads or creates the user, renews expired offers,
 * lets one action change the user, then saves and commits. Handlers queue their answers in the
 * call's Outbox through Send, and Run pushes them after the commit, so no client hears of a change
 * that was not stored.
 */
#include "server/game/lobby/LobbyService.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/platform/Log.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/json/Json.h"
#include "protocol/model/C.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/lobby/NotificationAvatarChanged.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationChestsChanged.h"
#include "protocol/packets/lobby/NotificationDeckChanged.h"
#include "protocol/packets/lobby/NotificationLootChanged.h"
#include "protocol/packets/lobby/NotificationMarketChanged.h"
#include "protocol/packets/lobby/NotificationNameChanged.h"
#include "protocol/packets/lobby/NotificationOnboardingChanged.h"
#include "protocol/packets/lobby/NotificationQuestChanged.h"
#include "protocol/packets/lobby/NotificationStrikeRewardAcquired.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationUserValuesChanged.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/packets/lobby/RequestAdCompleted.h"
#include "protocol/packets/lobby/RequestBuyProduct.h"
#include "protocol/packets/lobby/RequestChangeAvatar.h"
#include "protocol/packets/lobby/RequestChangeDeck.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestStrikeReward.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "protocol/packets/lobby/RequestUpgradeToken.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"
#include "server/core/SecureRandom.h"
#include "server/core/Sessions.h"
#include "server/core/Transaction.h"
#include "server/game/lobby/Economy.h"
#include "server/game/lobby/PlayerName.h"
#include "server/game/lobby/StoreReceipt.h"

namespace server {

namespace {

// All decks share one flat list: deck d covers the slots from d * DeckSizeMax up to, but not
// including, (d + 1) * DeckSizeMax.
constexpr std::size_t DeckSlots = C::DecksCount * C::DeckSizeMax;
constexpr std::int64_t SecondsPerDay = 24 * 3600;

// Unlocking, and the unlock time not reached yet.
bool IsUnlocking(const Chest& chest, std::int64_t now) {
    // For a locked chest with Unlocking set, this and IsUnlocked are exact opposites: at now ==
    // UnlockTime this one turns false and the other true.
    return !IsEmptyGuid(chest.Id) && chest.Unlocking && now < chest.UnlockTime;
}

// Reaching the unlock time changes nothing in the stored chest: Locked stays set and the clock
// alone decides here. A chest made with Locked false counts as unlocked at once.
bool IsUnlocked(const Chest& chest, std::int64_t now) {
    return !IsEmptyGuid(chest.Id) &&
           (!chest.Locked || (chest.Unlocking && now >= chest.UnlockTime));
}

Chest* FindChest(LobbyUser& user, std::string_view id) {
    // Free slots carry the empty id too, so without this check a request with that id would match
    // a free slot as if it held a chest.
    if (IsEmptyGuid(id)) return nullptr;
    const auto found = std::find_if(user.Chests.begin(), user.Chests.end(),
                                    [id](const Chest& chest) { return chest.Id == id; });
    return found == user.Chests.end() ? nullptr : &*found;
}

// Null when every slot is taken; both callers then grant no chest and report an empty one.
Chest* FreeChestSlot(LobbyUser& user) {
    const auto found = std::find_if(user.Chests.begin(), user.Chests.end(),
                                    [](const Chest& chest) { return IsEmptyGuid(chest.Id); });
    return found == user.Chests.end() ? nullptr : &*found;
}

// The fame level is fixed here, when the chest is granted. OnOpenChest rolls the loot with this
// stored level, even if the user's fame has changed since.
Chest NewChest(ChestType type, FameLevel fame, bool locked) {
    Chest chest;
    chest.Id = SecureRandom::Guid();
    chest.ChestType = type;
    chest.FameLevel = fame;
    chest.Locked = locked;
    return chest;
}

// A free slot is a chest with the empty id. Opening a chest overwrites its slot with this instead
// of erasing it, so the number and the order of the slots stay the same.
Chest EmptyChest() {
    Chest chest;
    chest.Id = StringExtenstions::EmptyGuid;
    return chest;
}

}  // namespace

// _loot takes _design, so _design has to be constructed first. The order in which the class
// declares its members decides that, not the order of this list. Embedded throws when the design
// data does not read, and then there is no service.
LobbyService::LobbyService(Database& db, Sessions& notifications, LobbySettings settings,
                           GameLookup currentGame)
    : _db(db),
      _notifications(notifications),
      _settings(std::move(settings)),
      _currentGame(std::move(currentGame)),
      _design(DesignDatabase::Embedded()),
      _loot(_design),
      _store(db),
      _random(_settings.Seed) {
    AddRoute(&LobbyService::OnVersion);
    AddRoute(&LobbyService::OnUserStatus);
    AddRoute(&LobbyService::OnChangeName);
    AddRoute(&LobbyService::OnChangeAvatar);
    AddRoute(&LobbyService::OnChangeDeck);
    AddRoute(&LobbyService::OnUpgradeToken);
    AddRoute(&LobbyService::OnUnlockChest);
    AddRoute(&LobbyService::OnOpenChest);
    AddRoute(&LobbyService::OnBuyProduct);
    AddRoute(&LobbyService::OnAdCompleted);
    AddRoute(&LobbyService::OnStrikeReward);
}

// Wraps a typed handler in a function that takes the raw body, stored under the request's
// PacketName. The function captures `this`, so the service must stay at its address once it is
// constructed.
template <typename Request>
void LobbyService::AddRoute(void (LobbyService::*handler)(Call&, const Request&)) {
    _routes.emplace(Request::PacketName, [this, handler](Call& call, std::string_view body) {
        Request request;
        const JsonStatus read = Json<Request>::Read(body, request);
        if (!read.Ok()) {
            // The sender gets no answer to an unreadable body. Run still saves the user
            // afterwards, with any offers it has just renewed.
            engine::Log::Warning(std::string(Request::PacketName) + " of " + call.Login +
                                 " dropped: " + read.Error());
            return;
        }
        (this->*handler)(call, request);
    });
}

// False means only that no route has this name, and then the database is not touched. True says
// nothing about whether the request was accepted or even readable.
bool LobbyService::Handle(const std::string& login, std::string_view requestName,
                          std::string_view body) {
    const auto route = _routes.find(requestName);
    if (route == _routes.end()) return false;
    Run(login, [&](Call& call) { route->second(call, body); });
    return true;
}

// Returns copies, because the user they come from lives only as long as Run. Slots whose id is not
// among the user's tokens are skipped, so the result can be shorter than a full deck. As it goes
// through Run, a call for an unknown login creates and stores that user.
std::vector<UserToken> LobbyService::ActiveDeckTokens(const std::string& login) {
    std::vector<UserToken> tokens;
    Run(login, [&](Call& call) {
        const auto first = static_cast<std::size_t>(call.User.ActiveDeck) * C::DeckSizeMax;
        for (std::size_t slot = first; slot < first + C::DeckSizeMax; ++slot) {
            if (const UserToken* owned = call.User.FindToken(call.User.DeckTokenIds.at(slot))) {
                tokens.push_back(*owned);
            }
        }
    });
    return tokens;
}

// The result picks the amounts from the Economy tables. A value outside them makes at() throw
// before Run gets to its save.
GameEndedInfo LobbyService::GrantBattleRewards(const std::string& login, GameEndReason result) {
    GameEndedInfo info;
    info.PlayerId = login;
    info.Reason = result;
    info.Chest = EmptyChest();
    Run(login, [&](Call& call) {
        LobbyUser& user = call.User;
        const auto index = static_cast<std::size_t>(result);
        info.CoinsAmount = Economy::BattleCoins.at(index);
        user.Coins += info.CoinsAmount;
        // Fame stops at 0, and FameDelta reports what was really taken: with 4 fame, a defeat's
        // -10 leaves 0 and a delta of -4.
        const std::int32_t fame = std::max(0, user.Fame + Economy::BattleFame.at(index));
        info.FameDelta = fame - user.Fame;
        user.Fame = fame;
        // This comes after the fame change, so the chest gets the level that the user has just
        // reached. Without a free slot, info keeps the empty chest set above.
        if (Chest* slot = FreeChestSlot(user); slot && result == GameEndReason::Won) {
            *slot = NewChest(LootTable::WonChestType(_random), FameLevelOf(user), true);
            info.Chest = *slot;
        }
        // Battles count only once the quest has recharged and while it is unfinished. A finished
        // strike is therefore kept through later defeats until the reward is taken; before that, a
        // draw, defeat or surrender sets it back to 0.
        if (call.Now >= user.StrikeTime && user.CurrentStrike < user.StrikeLength) {
            user.CurrentStrike = result == GameEndReason::Won ? user.CurrentStrike + 1 : 0;
        }
        SendValues(call);
        SendChests(call);
        SendQuests(call);
    });
    return info;
}

// Can be called again without a second reward: the chest is tied to leaving the NewUser state,
// which happens once. Later calls return an empty chest but still send the current state.
GameEndedInfo LobbyService::CompleteTutorial(const std::string& login) {
    GameEndedInfo info;
    info.PlayerId = login;
    info.Reason = GameEndReason::Won;
    info.Chest = EmptyChest();
    Run(login, [&](Call& call) {
        LobbyUser& user = call.User;
        if (user.OnboardingProgress == OnboardingProgress::NewUser) {
            user.OnboardingProgress = OnboardingProgress::BattleTutorialCompleted;
            // Created unlocked, so it can be opened at once, without a wait or a price.
            if (Chest* slot = FreeChestSlot(user)) {
                *slot = NewChest(ChestType::Tutorial, FameLevelOf(user), false);
                info.Chest = *slot;
            }
        }
        SendOnboarding(call);
        SendChests(call);
    });
    return info;
}

// If the action throws, the save, the commit and the notifications are all skipped. An action must
// not call Run again for the same login: the inner call would work on its own copy of the user,
// and the outer save would write over it.
void LobbyService::Run(const std::string& login, const std::function<void(Call&)>& action) {
    Transaction transaction(_db);
    std::optional<LobbyUser> stored = _store.Load(login);
    LobbyUser user = stored ? std::move(*stored) : NewUser();
    Call call{login, user, _settings.Now(), {}};
    // Done before the action, so that handlers see only offers that are still valid at call.Now.
    RefreshOffers(call);
    action(call);
    _store.Save(login, user);
    transaction.Commit();
    // Still holding the database, so notifications of one login queue in the order of
    // the changes they show.
    for (auto& [name, body] : call.Outbox) {
        _notifications.Push(login, std::move(name), std::move(body));
    }
}

// Builds the user in memory only; Run stores it together with whatever the first action changes.
LobbyUser LobbyService::NewUser() {
    LobbyUser user;
    user.AvatarId = Economy::StartingAvatars.front();
    for (std::size_t slot = 0; slot < DeckSlots; ++slot) {
        // Each deck starts out the same: the four StartingDeck ids go to its first slots 0 to 3,
        // and the others stay empty.
        const std::size_t inDeck = slot % C::DeckSizeMax;
        user.DeckTokenIds.emplace_back(inDeck < Economy::StartingDeck.size()
                                           ? Economy::StartingDeck[inDeck]
                                           : std::string_view());
    }
    // Level 1 means gathered, which IsValidDecks demands of any token in a deck.
    for (const std::string_view id : Economy::StartingDeck) {
        user.OwnedTokens.push_back({std::string(id), 0, 1});
    }
    const LdbConsts& consts = _design.Data().Consts;
    if (const LdbToken* incomplete = _design.FindToken(consts.IncompleteTokenId)) {
        // With a cost of 10 shards, for example, the user starts with 9 at level 0, so the next
        // shard makes the token ready to gather.
        const std::int32_t needed =
            consts.ShardsToCollectToken.at(static_cast<std::size_t>(incomplete->Rarity));
        user.OwnedTokens.push_back({incomplete->Id, needed - 1, 0});
    }
    // A configured token replaces an entry made above instead of adding to its shards or level, so
    // the collection holds one entry per token.
    for (const UserToken& extra : _settings.StartingTokens) {
        if (UserToken* owned = user.FindToken(extra.TokenId)) {
            *owned = extra;
        } else {
            user.OwnedTokens.push_back(extra);
        }
    }
    for (const std::string_view id : Economy::StartingAvatars) {
        user.OwnedAvatars.push_back({std::string(id), 0, 1});
    }
    user.Coins = Economy::StartingCoins;
    user.Essence = Economy::StartingEssence;
    user.Chests.assign(Economy::ChestSlots, EmptyChest());
    // Configured chests beyond the number of slots are ignored.
    for (std::size_t slot = 0; slot < _settings.StartingChests.size() && slot < user.Chests.size();
         ++slot) {
        user.Chests[slot] = NewChest(_settings.StartingChests[slot], FameLevel::FameLevel1, true);
    }
    // A recharge time of 0 lies in the past, so the first battle already counts.
    StartStrikeQuest(user, 0);
    return user;
}

// Offers run for whole days counted from time 0, whatever the moment they were made: at 100000 the
// day is 1 and the offers end at 172800. The list is replaced as a whole, so the Purchased counts
// of the old offers go with it.
void LobbyService::RefreshOffers(Call& call) {
    LobbyUser& user = call.User;
    if (call.Now < user.OffersExpirationTime) return;
    const std::int64_t day = call.Now / SecondsPerDay;
    user.SpecialOffers = _loot.MakeOffers(user, FameLevelOf(user), day, _random);
    user.OffersExpirationTime = (day + 1) * SecondsPerDay;
}

// The length is stored with the rarity, so a running quest keeps its goal even if the Economy
// numbers change. Rarity index 2, for example, asks for 5 wins. Battles before rechargedAt do not
// count.
void LobbyService::StartStrikeQuest(LobbyUser& user, std::int64_t rechargedAt) {
    user.StrikeRarity = LootTable::StrikeRarity(_random);
    user.StrikeLength = Economy::StrikeLengths.at(static_cast<std::size_t>(user.StrikeRarity));
    user.CurrentStrike = 0;
    user.StrikeTime = rechargedAt;
}

FameLevel LobbyService::FameLevelOf(const LobbyUser& user) const {
    return _design.FameLevelOf(user.Fame);
}

void LobbyService::OnVersion(Call& call, const RequestVersion& request) {
    NotificationVersion answer;
    answer.ApiVersion = ProtocolVersion;
    // An older protocol is refused without any data. Otherwise the whole design database is sent,
    // but only when the client's hash differs from the server's.
    if (request.ApiVersion < ProtocolVersion) {
        answer.Status = NotificationStatus::NotSupported;
    } else if (request.LDBHash != _design.Data().Hash) {
        answer.LDB = _design.Data();
    }
    Send(call, answer);
}

// Queues the user's complete state, and the Outbox keeps this order. NotificationUserStatus goes
// last, after everything it closes.
void LobbyService::OnUserStatus(Call& call, const RequestUserStatus&) {
    SendName(call);
    SendAvatar(call);
    SendDecks(call);
    SendLoot(call);
    SendValues(call);
    SendOnboarding(call);
    SendChests(call);
    SendMarket(call);
    SendQuests(call);
    // The lookup is optional, and without one the user counts as being in no game. It runs inside
    // Run's transaction, so it must not wait for another thread that needs the database.
    const std::string game = _currentGame ? _currentGame(call.Login) : std::string();
    Send(call, NotificationUserGameChanged{
                   NotificationStatus::Ok,
                   IsEmptyGuid(game) ? std::string(StringExtenstions::EmptyGuid) : game});
    Send(call, NotificationUserStatus{});
}

// A refused name is answered with the stored one and an error status, so the client learns which
// name still holds. Avatars and decks are refused in the same way.
void LobbyService::OnChangeName(Call& call, const RequestChangeName& request) {
    if (!PlayerName::IsValid(request.Name)) {
        SendName(call, NotificationStatus::IncorrectInput);
        return;
    }
    call.User.Name = request.Name;
    SendName(call);
}

void LobbyService::OnChangeAvatar(Call& call, const RequestChangeAvatar& request) {
    const auto& avatars = call.User.OwnedAvatars;
    // Being listed is not enough: an avatar still at level 0 cannot be chosen.
    const bool owned = std::any_of(avatars.begin(), avatars.end(), [&](const UserAvatar& avatar) {
        return avatar.AvatarId == request.AvatarId && avatar.Level >= 1;
    });
    if (!owned) {
        SendAvatar(call, NotificationStatus::IncorrectInput);
        return;
    }
    call.User.AvatarId = request.AvatarId;
    SendAvatar(call);
}

// All decks are checked before anything is written, so one bad slot leaves every deck and the
// active index as they were.
void LobbyService::OnChangeDeck(Call& call, const RequestChangeDeck& request) {
    if (!IsValidDecks(call.User, request.ActiveDeck, request.DeckTokenIds)) {
        SendDecks(call, NotificationStatus::IncorrectInput);
        return;
    }
    call.User.ActiveDeck = request.ActiveDeck;
    call.User.DeckTokenIds = request.DeckTokenIds;
    // The check has ruled out longer lists, so this only pads shorter ones. ActiveDeckTokens reads
    // a full range of slots with at(), which would throw on a short list.
    call.User.DeckTokenIds.resize(DeckSlots);
    SendDecks(call);
}

// Each deck holds distinct gathered tokens of the user's collection; the active one at
// least C::DeckSizeMin of them. Missing slots at the end count as empty.
bool LobbyService::IsValidDecks(const LobbyUser& user, std::int32_t activeDeck,
                                const std::vector<std::string>& decks) const {
    if (activeDeck < 0 || activeDeck >= C::DecksCount || decks.size() > DeckSlots) return false;
    for (std::size_t deck = 0; deck < C::DecksCount; ++deck) {
        // A new set for each deck: a token may appear in several decks, but only once in each. The
        // views point into `decks`, which outlives the set.
        std::set<std::string_view> inDeck;
        // The upper bound handles short lists: a deck that lies wholly past the end runs no slots
        // and counts as empty.
        for (std::size_t slot = deck * C::DeckSizeMax;
             slot < std::min(decks.size(), (deck + 1) * C::DeckSizeMax); ++slot) {
            const std::string& id = decks[slot];
            if (id.empty()) continue;
            const LdbToken* token = _design.FindToken(id);
            const UserToken* owned = user.FindToken(id);
            // Level 0 means that shards are still being collected, so such a token is owned but
            // cannot be played yet.
            if (!token || token->Internal || !owned || owned->Level < 1) return false;
            if (!inDeck.insert(id).second) return false;
        }
        if (deck == static_cast<std::size_t>(activeDeck) && inDeck.size() < C::DeckSizeMin) {
            return false;
        }
    }
    return true;
}

// There is no status for a refused upgrade; the client sees it from the unchanged tokens and
// coins.
void LobbyService::OnUpgradeToken(Call& call, const RequestUpgradeToken& request) {
    Upgrade(call.User, request.Id);
    SendLoot(call);
    SendValues(call);
}

// Gathering (level 0 to 1) costs ShardsToCollectToken and CoinsToCollectToken of the
// token's rarity, upgrading (1 to 2) ShardsToUpgradeToken and CoinsToUpgradeToken.
void LobbyService::Upgrade(LobbyUser& user, std::string_view tokenId) const {
    const LdbToken* token = _design.FindToken(tokenId);
    UserToken* owned = user.FindToken(tokenId);
    if (!token || !owned || owned->Level >= Economy::MaxTokenLevel) return;
    const LdbConsts& consts = _design.Data().Consts;
    const auto rarity = static_cast<std::size_t>(token->Rarity);
    const bool gather = owned->Level == 0;
    const std::int32_t shards =
        (gather ? consts.ShardsToCollectToken : consts.ShardsToUpgradeToken).at(rarity);
    const std::int32_t coins =
        (gather ? consts.CoinsToCollectToken : consts.CoinsToUpgradeToken).at(rarity);
    // Both costs are checked before either is taken, so a refusal costs nothing. Surplus shards
    // stay with the token: 12 owned at a cost of 10 leave 2 towards the next level.
    if (owned->Shards < shards || user.Coins < coins) return;
    owned->Shards -= shards;
    user.Coins -= coins;
    ++owned->Level;
}

void LobbyService::OnUnlockChest(Call& call, const RequestUnlockChest& request) {
    LobbyUser& user = call.User;
    Chest* chest = FindChest(user, request.Id);
    // Only one chest can be unlocking at a time. A chest whose time has come no longer counts, so
    // the next one can be started before that one is opened.
    const bool anotherUnlocking =
        std::any_of(user.Chests.begin(), user.Chests.end(),
                    [&](const Chest& other) { return IsUnlocking(other, call.Now); });
    if (chest && chest->Locked && !chest->Unlocking && !anotherUnlocking) {
        // A type without unlock hours is left as it is. Three hours, for example, put UnlockTime
        // 10800 seconds ahead.
        if (const std::optional<int> hours = C::HoursToOpenChest(chest->ChestType)) {
            chest->Unlocking = true;
            chest->UnlockTime = call.Now + std::int64_t{*hours} * 3600;
        }
    }
    // Sent whether or not the unlock started, so a refused request shows the unchanged slots.
    SendChests(call);
}

void LobbyService::OnOpenChest(Call& call, const RequestOpenChest& request) {
    LobbyUser& user = call.User;
    NotificationChestOpened answer;
    answer.Id = request.Id;
    Chest* chest = FindChest(user, request.Id);
    // Covers the ready chest too: its price is 0, so it passes both price checks below and opens
    // without Force.
    const std::int32_t price = chest ? ForceOpenPrice(*chest, call.Now) : 0;
    if (!chest) {
        answer.Status = NotificationStatus::NotFound;
    } else if (price > 0 && !request.Force) {
        answer.Status = NotificationStatus::InvalidState;
    } else if (price > user.Essence) {
        answer.Status = NotificationStatus::NotAcceptable;
    } else {
        user.Essence -= price;
        // Type and fame level have to be read before the slot is overwritten with an empty chest
        // below.
        answer.ChestType = chest->ChestType;
        answer.Reward = _loot.OpenChest(user, chest->ChestType, chest->FameLevel, _random);
        *chest = EmptyChest();
    }
    Send(call, answer);
    // A refused request has changed nothing, so its status is the whole answer.
    if (answer.Status != NotificationStatus::Ok) return;
    SendLoot(call);
    SendValues(call);
    SendChests(call);
}

// As the client prices it: the minutes left, begun ones in part, times
// ChestUnlockEssencePerMinute in single precision, rounded up; a chest not yet unlocking
// costs its whole unlock time.
std::int32_t LobbyService::ForceOpenPrice(const Chest& chest, std::int64_t now) const {
    if (IsUnlocked(chest, now)) return 0;
    const float perMinute = _design.Data().Consts.ChestUnlockEssencePerMinute;
    if (chest.Unlocking) {
        // With 90 seconds left at 0.5 essence a minute this gives 0.75, rounded up to 1.
        const auto left = static_cast<std::int32_t>(chest.UnlockTime - now);
        return static_cast<std::int32_t>(std::ceil(static_cast<float>(left) / 60.0f * perMinute));
    }
    const int hours = C::HoursToOpenChest(chest.ChestType).value_or(0);
    // Three hours at 0.5 a minute cost 90. Keep the order of the multiplications: single precision
    // can round differently in another order, and ceil would turn that into a whole essence more
    // or less.
    return static_cast<std::int32_t>(std::ceil(perMinute * static_cast<float>(hours) * 60.0f));
}

// Buy reports no result. A refused purchase gets the same three notifications, with unchanged
// contents.
void LobbyService::OnBuyProduct(Call& call, const RequestBuyProduct& request) {
    Buy(call, request);
    SendValues(call);
    SendLoot(call);
    SendMarket(call);
}

// A special offer (shards of its token, while stock lasts), a coin or essence pack, or a
// chest, which is opened at once.
void LobbyService::Buy(Call& call, const RequestBuyProduct& request) {
    LobbyUser& user = call.User;
    // The user's own offers are searched first, so an offer wins over a shop product with the same
    // id. `product` may point into SpecialOffers, so that list must not be changed while it is in
    // use.
    const auto offer = std::find_if(user.SpecialOffers.begin(), user.SpecialOffers.end(),
                                    [&](const LdbProduct& p) { return p.Id == request.Id; });
    const bool isOffer = offer != user.SpecialOffers.end();
    const LdbProduct* product = isOffer ? &*offer : _design.FindProduct(request.Id);
    if (!product || (isOffer && offer->Purchased >= offer->Available)) return;
    const LdbToken* shardToken =
        IsEmptyGuid(product->ShardId) ? nullptr : _design.FindToken(product->ShardId);
    // Checked before paying, so a product whose token is unknown costs the user nothing.
    if (!IsEmptyGuid(product->ShardId) && !shardToken) return;
    // Has to be the last check, because it takes the payment; nothing after this point refuses the
    // purchase.
    if (!Pay(call, *product, request)) return;

    if (shardToken) {
        for (std::int32_t i = 0; i < product->Value; ++i)
            _loot.GiveShard(user, *shardToken);
        // Stock counts purchases, not shards: an offer with Value 5 gives five shards and uses up
        // one.
        if (isOffer) ++offer->Purchased;
    } else if (product->ValueCurrency == Currency::Coins) {
        user.Coins += product->Value;
    } else if (product->ValueCurrency == Currency::Essence) {
        user.Essence += product->Value;
    } else {
        // A bought chest never takes up one of the user's slots, so it can be bought when they are
        // full. Its new id appears only in this notification, and its loot follows the user's
        // present fame level.
        NotificationChestOpened opened;
        opened.ChestType = product->ChestType;
        opened.Id = SecureRandom::Guid();
        opened.Reward = _loot.OpenChest(user, product->ChestType, FameLevelOf(user), _random);
        Send(call, opened);
    }
}

// Real money is paid when the test store's receipt for "essence_{Price}" and the
// transaction id matches and the transaction was not paid out before.
bool LobbyService::Pay(Call& call, const LdbProduct& product, const RequestBuyProduct& request) {
    LobbyUser& user = call.User;
    switch (product.Currency) {
        // Products without a currency are free.
        case Currency::NA:
            return true;
        case Currency::Coins:
            if (user.Coins < product.Price) return false;
            user.Coins -= product.Price;
            return true;
        case Currency::Essence:
            if (user.Essence < product.Price) return false;
            user.Essence -= product.Price;
            return true;
        case Currency::Inap:
            // The order matters: UseTransaction runs only after the receipt has matched, so a
            // wrong receipt does not use up the transaction id.
            return !request.TransactionId.empty() &&
                   StoreReceipt::Matches(request.Receipt, _settings.ReceiptKey,
                                         "essence_" + std::to_string(product.Price),
                                         request.TransactionId) &&
                   _store.UseTransaction(request.TransactionId, call.Login, product.Id, call.Now);
    }
    // Reached only with a currency value outside the cases above, which buys nothing.
    return false;
}

void LobbyService::OnAdCompleted(Call& call, const RequestAdCompleted& request) {
    LobbyUser& user = call.User;
    // AdTime is the earliest moment of the next reward, two hours (7200 seconds) after the last
    // one. An ad reported earlier, or for another reason, pays nothing but is still answered with
    // the current state.
    if (request.Reason == AdReason::QuestEssence && call.Now >= user.AdTime) {
        user.Essence += Economy::AdRewardEssence;
        user.AdTime = call.Now + Economy::AdCooldownSeconds;
    }
    SendQuests(call);
    SendValues(call);
}

void LobbyService::OnStrikeReward(Call& call, const RequestStrikeReward&) {
    LobbyUser& user = call.User;
    NotificationStrikeRewardAcquired answer;
    // Also refuses a second claim: the first one starts a new quest with CurrentStrike 0 and a
    // StrikeTime in the future.
    if (call.Now < user.StrikeTime || user.CurrentStrike < user.StrikeLength) {
        answer.Status = NotificationStatus::InvalidState;
        Send(call, answer);
        return;
    }
    const ChestReward reward =
        _loot.GiveRandomShard(user, user.StrikeRarity, FameLevelOf(user), _random);
    // The empty id tells the client that the shard was paid out in coins instead.
    answer.ShardId =
        reward.ConvertToCoins ? std::string(StringExtenstions::EmptyGuid) : reward.ShardForTokenId;
    // Must follow the reward, which is drawn with the finished quest's rarity; this call replaces
    // it. The next quest counts battles from four hours on.
    StartStrikeQuest(user, call.Now + Economy::StrikeRechargeSeconds);
    Send(call, answer);
    SendLoot(call);
    SendValues(call);
    SendQuests(call);
}

// Writes the JSON at once, so the notification shows the state at this moment. Handlers must
// therefore make their changes before they send.
template <typename Notification>
void LobbyService::Send(Call& call, const Notification& notification) {
    call.Outbox.emplace_back(std::string(Notification::PacketName),
                             Json<Notification>::Write(notification));
}

void LobbyService::SendName(Call& call, NotificationStatus status) {
    Send(call, NotificationNameChanged{status, call.User.Name});
}

void LobbyService::SendAvatar(Call& call, NotificationStatus status) {
    Send(call, NotificationAvatarChanged{status, call.User.AvatarId});
}

void LobbyService::SendDecks(Call& call, NotificationStatus status) {
    Send(call, NotificationDeckChanged{status, call.User.ActiveDeck, call.User.DeckTokenIds});
}

void LobbyService::SendLoot(Call& call) {
    Send(call, NotificationLootChanged{NotificationStatus::Ok, call.User.OwnedTokens,
                                       call.User.OwnedAvatars});
}

void LobbyService::SendValues(Call& call) {
    Send(call, NotificationUserValuesChanged{NotificationStatus::Ok, call.User.Coins,
                                             call.User.Essence, call.User.Fame});
}

void LobbyService::SendOnboarding(Call& call) {
    Send(call, NotificationOnboardingChanged{NotificationStatus::Ok, call.User.OnboardingProgress});
}

// Carries the server's time along, because UnlockTime is measured on that clock.
void LobbyService::SendChests(Call& call) {
    Send(call, NotificationChestsChanged{NotificationStatus::Ok, call.User.Chests, call.Now});
}

void LobbyService::SendMarket(Call& call) {
    Send(call, NotificationMarketChanged{NotificationStatus::Ok, call.User.OffersExpirationTime,
                                         call.User.SpecialOffers});
}

// One packet covers both quests, the strike and the ad. StrikeTime and AdTime are points in time
// from which each is available again, not remaining seconds.
void LobbyService::SendQuests(Call& call) {
    const LobbyUser& user = call.User;
    Send(call, NotificationQuestChanged{
                   NotificationStatus::Ok, user.CurrentStrike, user.StrikeLength, user.StrikeRarity,
                   user.StrikeTime, AdReason::QuestEssence, Economy::AdRewardEssence, user.AdTime});
}

}  // namespace server
