/*
 * Stores the user's values and schedules a change event after each write, even when the new value
 * equals the old. Related setters share one kind of event, so a listener can't tell from the kind
 * alone which value changed. Fame also depends on the design database, which is read while it is
 * being set.
 */
#include "client/data/Udb.h"

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"

using Kind = UdbMonitor::ChangeEvent;

void Udb::SetGameId(std::string value) {
    _gameId = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Game);
}

void Udb::SetDisplayName(std::string value) {
    _displayName = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Name);
}

void Udb::SetActiveDeck(int32_t value) {
    _activeDeck = value;
    UdbMonitor::ScheduleEvent(Kind::Deck);
}

void Udb::SetDeckTokenIds(std::array<Deck, 3> value) {
    _deckTokenIds = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Deck);
}

// A deck's list must already be long enough, since a slot is overwritten and never added.
void Udb::WriteDeckSlotLocally(size_t deck, size_t slot, std::string tokenId) {
    if (deck >= _deckTokenIds.size() || slot >= _deckTokenIds[deck].size()) return;
    _deckTokenIds[deck][slot] = std::move(tokenId);
}

void Udb::SetOwnedTokens(std::vector<UserToken> value) {
    _ownedTokens = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Loot);
}

void Udb::SetOwnedAvatars(std::vector<UserAvatar> value) {
    _ownedAvatars = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Loot);
}

void Udb::SetOnboardingProgress(::OnboardingProgress value) {
    _onboardingProgress = value;
    UdbMonitor::ScheduleEvent(Kind::Onboarding);
}

void Udb::SetAvatarId(std::string value) {
    _avatarId = std::move(value);
    UdbMonitor::ScheduleEvent(Kind::Avatar);
}

void Udb::SetCoins(int32_t value) {
    _coins = value;
    UdbMonitor::ScheduleEvent(Kind::Values);
}

void Udb::SetEssence(int32_t value) {
    _essence = value;
    UdbMonitor::ScheduleEvent(Kind::Values);
}

// Level and progress are worked out only here, so a design database replaced later doesn't change
// them until fame is set again.
void Udb::SetFame(int32_t value) {
    _fame = value;
    const std::vector<int32_t>& steps = DataBase::Ldb().Consts.FameSteps;
    size_t level = 0;
    // A step belongs to the level below it: with steps 100 and 300, fame 100 stays at level 0 with
    // progress 1, and 101 gives level 1.
    while (level < steps.size() && steps[level] < value)
        ++level;
    // Fame is past the last step, or there are no steps; the level is then 4 however many steps
    // there are.
    if (level == steps.size()) {
        _fameLevel = 4;
        _fameProgress = 1.0f;
    } else {
        _fameLevel = static_cast<int32_t>(level);
        const int32_t lower = level == 0 ? 0 : steps[level - 1];
        // With the same steps, fame 150 gives (150 - 100) / (300 - 100) = 0.25.
        _fameProgress =
            static_cast<float>(value - lower) / static_cast<float>(steps[level] - lower);
    }
    UdbMonitor::ScheduleEvent(Kind::Values);
}

void Udb::SetChests(std::optional<std::vector<Chest>> value) {
    _chests = value ? std::move(*value) : std::vector<Chest>{};
    UdbMonitor::ScheduleEvent(Kind::Chests);
}

void Udb::SetSpecialProducts(std::optional<std::vector<LdbProduct>> value) {
    _specialProducts = value ? std::move(*value) : std::vector<LdbProduct>{};
    UdbMonitor::ScheduleEvent(Kind::Market);
}

void Udb::SetStrikeQuest(::StrikeQuest value) {
    _strikeQuest = value;
    UdbMonitor::ScheduleEvent(Kind::Quests);
}

void Udb::SetAdQuest(::AdQuest value) {
    _adQuest = value;
    UdbMonitor::ScheduleEvent(Kind::Quests);
}
