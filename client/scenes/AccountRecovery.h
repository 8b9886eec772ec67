#pragma once

#include <memory>

class ICloudSave;

// What the game does when the server refuses the account saved on this device: it takes the
// account from the cloud save when that holds another one, and says so; otherwise it tells the
// player and lets them choose between trying again and starting over as a new player.
class AccountRecovery {
public:
    static constexpr int TryAgainButton = 0;
    static constexpr int NewPlayerButton = 1;

    static void Start(std::shared_ptr<ICloudSave> cloud);
};
