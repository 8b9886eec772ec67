#include "server/game/GameService.h"

#include "engine/platform/Log.h"
#include "protocol/model/OnboardingProgress.h"
#include "server/core/ServerSettings.h"
#include "server/game/battle/BattleService.h"
#include "server/game/lobby/LobbyService.h"
#include "server/game/lobby/UserStore.h"

namespace server {

namespace {

LobbySettings LobbyOf(const ServiceContext& context, const GameSettings& settings) {
    LobbySettings lobby;
    lobby.Seed = context.Settings.Seed;
    lobby.ReceiptKey = settings.ReceiptKey;
    lobby.StartingChests = settings.StartingChests;
    lobby.StartingTokens = settings.StartingTokens;
    return lobby;
}

// A name from outside as the log shows it: at most ShownLength bytes, and only printable
// ASCII, so that a long or strange name cannot flood the log or forge its lines.
std::string Shown(std::string_view name) {
    std::string shown;
    for (const char c : name.substr(0, GameService::ShownLength))
        shown += c >= ' ' && c <= '~' ? c : '?';
    if (name.size() > GameService::ShownLength)
        shown += "... (" + std::to_string(name.size()) + " bytes)";
    return shown;
}

}  // namespace

// The lobby and the battles need each other. The lobby is built first, with a callback that looks
// up _battles only when called, so it must not be called before this constructor has finished.
GameService::GameService(const ServiceContext& context, GameSettings settings)
    : _tutorialCompleted(settings.TutorialCompleted),
      _users(std::make_unique<UserStore>(context.Db)),
      _lobby(std::make_unique<LobbyService>(
          context.Db, context.Notifications, LobbyOf(context, settings),
          [this](const std::string& login) { return _battles->CurrentGame(login); })),
      _battles(std::make_unique<BattleService>(context, *_lobby, settings.Battles)) {}

GameService::~GameService() = default;

GameServiceFactory GameService::Factory(GameSettings settings) {
    // The settings are captured by value, so the factory can be called after the argument is gone.
    return [settings](const ServiceContext& context) {
        return std::make_unique<GameService>(context, settings);
    };
}

void GameService::OnRequest(const std::string& login, std::uint64_t, std::string_view requestName,
                            std::string_view body) {
    if (_tutorialCompleted) CompleteTutorialOfNewUser(login);
    if (_lobby->Handle(login, requestName, body)) return;
    if (_battles->Handle(login, requestName, body)) return;
    engine::Log::Warning("unknown request " + Shown(requestName) + " of " + login);
}

// Runs inside the request's transaction, before the lobby has ever seen the login.
void GameService::CompleteTutorialOfNewUser(const std::string& login) {
    // A stored user is left alone, so progress is set only for a login the lobby has not stored
    // yet.
    if (_users->Load(login)) return;
    // Asking for the deck makes the lobby store its new user.
    _lobby->ActiveDeckTokens(login);
    // Loaded again to get the user the lobby has just stored. If there were none, value() would
    // throw and the request's transaction would roll back.
    LobbyUser user = _users->Load(login).value();
    user.OnboardingProgress = OnboardingProgress::BattleTutorialCompleted;
    _users->Save(login, user);
}

}  // namespace server
