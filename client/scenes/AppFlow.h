#pragma once

#include <functional>

#include "client/net/IAppFlow.h"

// The application flow the connection asks for its messages and restarts: the server-error and
// network-error messages, and the clean restart, which drops the user data and loads the main
// scene alone. Chest openings, the matchmaking wait, the level-up and the turn timer are left
// to the screens that show them.
class AppFlow final : public IAppFlow {
public:
    static constexpr const char* MainSceneName = "Main";

    void ShowFatalError(NotificationStatus status) override;
    void RestartClean() override;
    engine::Routine ShowNetworkError(bool wasConnected,
                                     std::function<bool()> invalidNetworkState) override;
};
