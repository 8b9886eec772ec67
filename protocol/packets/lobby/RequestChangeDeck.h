#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"

// Stores the user's decks and which one is active.
struct RequestChangeDeck {
    std::int32_t ActiveDeck = 0;
    // Every slot of the three decks, deck 0 first, empty slots as empty strings.
    std::vector<std::string> DeckTokenIds;

    static constexpr std::string_view PacketName = "RequestChangeDeck";
    static constexpr auto Fields() {
        return std::tuple{Field{"ActiveDeck", &RequestChangeDeck::ActiveDeck},
                          Field{"DeckTokenIds", &RequestChangeDeck::DeckTokenIds}};
    }
};
