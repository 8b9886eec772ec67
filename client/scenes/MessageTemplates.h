#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Routine.h"
#include "protocol/records/NotificationStatus.h"

// The client's three system messages: a server error, whose only way out restarts the game
// from clean; a client too old for the server, whose button opens the game's store page; and
// the network error, shown while the connection is bad and restarting the game meanwhile.
class MessageTemplates {
public:
    static constexpr std::string_view StoreUrlKey = "Settings:StoreUrl";
    // The game's own page, until a build sets the store's address.
    static constexpr std::string_view DefaultStoreUrl = "https://vestrik.example/store";
    // Seconds the network error shows before the game restarts from clean.
    static constexpr float NetworkErrorRestartDelay = 2;

    // Show the message and return at once.
    static void FatalError(NotificationStatus code);
    static void UpdateRequired();
    // Shows the message, restarts the game from clean after a while, and ends (hiding the
    // message) once invalidNetworkState no longer holds. Run on an object that outlives scenes.
    static engine::Routine NetworkError(std::function<bool()> invalidNetworkState,
                                        bool wasConnected);
};
