#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/data/AdQuest.h"
#include "protocol/data/LdbProduct.h"
#include "protocol/data/StrikeQuest.h"
#include "protocol/data/UserAvatar.h"
#include "protocol/data/UserToken.h"
#include "protocol/model/Chest.h"
#include "protocol/model/OnboardingProgress.h"

// The signed-in user's data as the server last told it. Every setter stores the value and
// then schedules its change event, which the UdbMonitor delivers at the end of the frame.
class Udb {
public:
    using Deck = std::vector<std::string>;

    explicit Udb(std::string playerId) : PlayerId(std::move(playerId)) {}

    // Fixed for the object's life, which also rules out assigning one Udb to another; a different
    // user needs a new object handed to DataBase::SetUdb.
    const std::string PlayerId;

    const std::string& GameId() const { return _gameId; }
    void SetGameId(std::string value);
    const std::string& DisplayName() const { return _displayName; }
    void SetDisplayName(std::string value);
    int32_t ActiveDeck() const { return _activeDeck; }
    void SetActiveDeck(int32_t value);
    const std::array<Deck, 3>& DeckTokenIds() const { return _deckTokenIds; }
    void SetDeckTokenIds(std::array<Deck, 3> value);
    // Writes one slot of a deck with no change event: the server's deck notification that the
    // request brings redraws the hand. Slots out of range are ignored.
    void WriteDeckSlotLocally(size_t deck, size_t slot, std::string tokenId);
    const std::vector<UserToken>& OwnedTokens() const { return _ownedTokens; }
    void SetOwnedTokens(std::vector<UserToken> value);
    const std::vector<UserAvatar>& OwnedAvatars() const { return _ownedAvatars; }
    void SetOwnedAvatars(std::vector<UserAvatar> value);
    ::OnboardingProgress OnboardingProgress() const { return _onboardingProgress; }
    void SetOnboardingProgress(::OnboardingProgress value);
    const std::string& AvatarId() const { return _avatarId; }
    void SetAvatarId(std::string value);
    int32_t Coins() const { return _coins; }
    void SetCoins(int32_t value);
    int32_t Essence() const { return _essence; }
    void SetEssence(int32_t value);
    int32_t Fame() const { return _fame; }
    // Also works out FameLevel and FameProgress from the design database's fame steps.
    void SetFame(int32_t value);
    // None stores an empty list.
    const std::vector<Chest>& Chests() const { return _chests; }
    void SetChests(std::optional<std::vector<Chest>> value);
    const std::vector<LdbProduct>& SpecialProducts() const { return _specialProducts; }
    void SetSpecialProducts(std::optional<std::vector<LdbProduct>> value);
    const ::StrikeQuest& StrikeQuest() const { return _strikeQuest; }
    void SetStrikeQuest(::StrikeQuest value);
    const ::AdQuest& AdQuest() const { return _adQuest; }
    void SetAdQuest(::AdQuest value);

    // Counted from 0 and worked out only in SetFame, so a design database stored later does not
    // alter it until the fame is set again.
    int32_t FameLevel() const { return _fameLevel; }
    // From 0 to 1 within the current fame level.
    float FameProgress() const { return _fameProgress; }

private:
    std::string _gameId;
    std::string _displayName;
    int32_t _activeDeck = 0;
    std::array<Deck, 3> _deckTokenIds;
    std::vector<UserToken> _ownedTokens;
    std::vector<UserAvatar> _ownedAvatars;
    ::OnboardingProgress _onboardingProgress = ::OnboardingProgress::NewUser;
    std::string _avatarId;
    int32_t _coins = 0;
    int32_t _essence = 0;
    int32_t _fame = 0;
    std::vector<Chest> _chests;
    std::vector<LdbProduct> _specialProducts;
    ::StrikeQuest _strikeQuest;
    ::AdQuest _adQuest;
    int32_t _fameLevel = 0;
    float _fameProgress = 0;
};
