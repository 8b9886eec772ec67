#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "server/game/battle/StoredToken.h"

namespace server {

// A player of a stored battle. `Bot` marks the one the server plays: the bot, or the
// tutorial's scripted opponent.
struct StoredPlayer {
    std::string Id;
    std::string Name;
    std::string AvatarId;
    bool Bot = false;
    std::vector<StoredToken> Deck;

    static constexpr auto Fields() {
        return std::tuple{Field{"Id", &StoredPlayer::Id}, Field{"Name", &StoredPlayer::Name},
                          Field{"AvatarId", &StoredPlayer::AvatarId},
                          Field{"Bot", &StoredPlayer::Bot}, Field{"Deck", &StoredPlayer::Deck}};
    }
};

}  // namespace server
