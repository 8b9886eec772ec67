#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/data/LdbProduct.h"
#include "protocol/data/UserAvatar.h"
#include "protocol/data/UserToken.h"
#include "protocol/json/Field.h"
#include "protocol/model/Chest.h"
#include "protocol/model/OnboardingProgress.h"
#include "protocol/model/Rarity.h"

namespace server {

// Everything the lobby keeps about one login, stored as one JSON document per login.
// Times are Unix seconds on the server's clock.
struct LobbyUser {
    std::string Name;
    std::string AvatarId;
    std::int32_t ActiveDeck = 0;
    // The slots of the three decks, deck 0 first; an empty slot is the empty string.
    std::vector<std::string> DeckTokenIds;
    std::vector<UserToken> OwnedTokens;
    std::vector<UserAvatar> OwnedAvatars;
    std::int32_t Coins = 0;
    std::int32_t Essence = 0;
    std::int32_t Fame = 0;
    ::OnboardingProgress OnboardingProgress = ::OnboardingProgress::NewUser;
    // One entry per chest slot; a free slot holds a chest with the empty id.
    std::vector<Chest> Chests;
    std::vector<LdbProduct> SpecialOffers;
    std::int64_t OffersExpirationTime = 0;
    std::int32_t CurrentStrike = 0;
    std::int32_t StrikeLength = 0;
    Rarity StrikeRarity = Rarity::Common;
    // The strike quest recharges until then.
    std::int64_t StrikeTime = 0;
    // The ad quest recharges until then.
    std::int64_t AdTime = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"Name", &LobbyUser::Name},
                          Field{"AvatarId", &LobbyUser::AvatarId},
                          Field{"ActiveDeck", &LobbyUser::ActiveDeck},
                          Field{"DeckTokenIds", &LobbyUser::DeckTokenIds},
                          Field{"OwnedTokens", &LobbyUser::OwnedTokens},
                          Field{"OwnedAvatars", &LobbyUser::OwnedAvatars},
                          Field{"Coins", &LobbyUser::Coins},
                          Field{"Essence", &LobbyUser::Essence},
                          Field{"Fame", &LobbyUser::Fame},
                          Field{"OnboardingProgress", &LobbyUser::OnboardingProgress},
                          Field{"Chests", &LobbyUser::Chests},
                          Field{"SpecialOffers", &LobbyUser::SpecialOffers},
                          Field{"OffersExpirationTime", &LobbyUser::OffersExpirationTime},
                          Field{"CurrentStrike", &LobbyUser::CurrentStrike},
                          Field{"StrikeLength", &LobbyUser::StrikeLength},
                          Field{"StrikeRarity", &LobbyUser::StrikeRarity},
                          Field{"StrikeTime", &LobbyUser::StrikeTime},
                          Field{"AdTime", &LobbyUser::AdTime}};
    }

    // The user's entry for a token kind, or null when it is not owned at all.
    UserToken* FindToken(std::string_view tokenId) {
        const auto& self = *this;
        return const_cast<UserToken*>(self.FindToken(tokenId));
    }
    const UserToken* FindToken(std::string_view tokenId) const {
        for (const UserToken& token : OwnedTokens) {
            if (token.TokenId == tokenId) return &token;
        }
        return nullptr;
    }
};

}  // namespace server
