#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/core/IGameService.h"
#include "server/game/GameSettings.h"

namespace server {

class BattleService;
class LobbyService;
class UserStore;

// The whole game behind the protocol: each request goes to the lobby or to the battles,
// and the lobby learns from the battles which battle a login plays.
class GameService final : public IGameService {
public:
    // How much of an unknown request's name the log shows.
    static constexpr std::size_t ShownLength = 64;

    GameService(const ServiceContext& context, GameSettings settings = {});
    ~GameService() override;

    // Makes a GameService for each server it is given to.
    static GameServiceFactory Factory(GameSettings settings = {});

    void OnRequest(const std::string& login, std::uint64_t requestId, std::string_view requestName,
                   std::string_view body) override;

private:
    void CompleteTutorialOfNewUser(const std::string& login);

    const bool _tutorialCompleted;
    std::unique_ptr<UserStore> _users;
    std::unique_ptr<LobbyService> _lobby;
    std::unique_ptr<BattleService> _battles;
};

}  // namespace server
