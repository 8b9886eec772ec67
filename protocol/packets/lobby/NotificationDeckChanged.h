/*
 * Carries the decks as one flat list of token ids plus the number of the active deck.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"
#include "protocol/records/NotificationStatus.h"

// The user's decks and the active one; DeckTokenIds is laid out as in RequestChangeDeck.
struct NotificationDeckChanged {
    NotificationStatus Status = NotificationStatus::Ok;
    std::int32_t ActiveDeck = 0;
    // With one list for the decks, an id's position tells where it belongs; sorting it or dropping
    // entries would move the ids after them.
    std::vector<std::string> DeckTokenIds;

    static constexpr std::string_view PacketName = "NotificationDeckChanged";
    static constexpr auto Fields() {
        return std::tuple{Field{"Status", &NotificationDeckChanged::Status},
                          Field{"ActiveDeck", &NotificationDeckChanged::ActiveDeck},
                          Field{"DeckTokenIds", &NotificationDeckChanged::DeckTokenIds}};
    }
};
