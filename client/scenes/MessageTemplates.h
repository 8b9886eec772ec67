#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "protocol/records/NotificationStatus.h"

// The client's system messages: a server error, whose only way out restarts the game from clean;
// a client too old for the server, whose button opens the game's store page; the network error,
// shown while the connection is bad and restarting the game meanwhile (for the game's own
// server on this machine it says so rather than pointing at the internet); and the messages of
// a device that cannot keep its settings or its account, and of a store purchase the server
// refused.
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
    // The settings cannot be written: the game goes on, and the message can be closed.
    static void SettingsNotSaved();
    // The server did not grant a store purchase: the game goes on, and the message can be closed.
    static void PurchaseNotAccepted();
    // Nothing can be stored here: no account is made, and the game goes no further.
    static void AccountCannotBeKept();
    // The game's own server did not start (its data is damaged, say): the game goes no further.
    static void LocalServerCannotStart(const std::string& why);
};
