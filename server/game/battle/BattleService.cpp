/*
 * Runs the search for an opponent and the battles themselves. Requests arrive through Handle,
 * while the bot's arrival, its thinking and the turn clock arrive from timers that open their own
 * transaction. Each turn, timeout or surrender goes through Act, which stores it, applies it to
 * the room, tells the players and then closes the battle or sets new timers. Rooms, seekers and
 * the login-to-battle map live in memory under _mutex, so changes to them that a rollback must
 * undo register an OnRollback handler. Restore and Reload rebuild rooms by replaying stored
 * actions.
 */
#include "server/game/battle/BattleService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "protocol/data/StringExtenstions.h"
#include "protocol/json/Json.h"
#include "protocol/model/C.h"
#include "protocol/packets/game/NotificationJoinedGame.h"
#include "protocol/packets/game/NotificationStateChanged.h"
#include "protocol/packets/game/NotificationTimeoutCountdown.h"
#include "protocol/packets/game/NotificationUserGameChanged.h"
#include "protocol/packets/game/RequestJoinGame.h"
#include "protocol/packets/game/RequestSurrender.h"
#include "protocol/packets/game/RequestTurn.h"
#include "protocol/packets/lobby/NotificationGameSearchCancelled.h"
#include "protocol/packets/lobby/NotificationLookingForGame.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "server/core/Database.h"
#include "server/core/SecureRandom.h"
#include "server/core/ServerSettings.h"
#include "server/core/ServiceContext.h"
#include "server/core/Sessions.h"
#include "server/core/Transaction.h"
#include "server/game/battle/BattleRoom.h"
#include "server/game/battle/TutorialScript.h"
#include "server/game/lobby/Economy.h"
#include "server/game/lobby/LobbyService.h"
#include "server/game/rules/Maps.h"

namespace server {

namespace {

// Sent where there is no battle, no player on move or no chest.
const std::string EmptyId(StringExtenstions::EmptyGuid);

// Whole seconds, begun ones counted.
std::int32_t SecondsOf(std::chrono::steady_clock::duration time) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time).count();
    // 4001 ms gives 5 and 4000 ms gives 4; a time already past gives 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, (ms + 999) / 1000));
}

// The clock speaks every 5 seconds from the start and every second in the last 5.
std::int32_t NextCount(std::int32_t seconds) {
    // The step never jumps over PanicSeconds: with that at 5, 7 is followed by 5 and not by 2, and
    // from there the count goes down by one.
    return seconds > BattleService::PanicSeconds
               ? std::max(seconds - 5, BattleService::PanicSeconds)
               : seconds - 1;
}

}  // namespace

BattleService::BattleService(const ServiceContext& context, LobbyService& lobby,
                             BattleSettings settings)
    : _db(context.Db),
      _notifications(context.Notifications),
      _io(context.Io),
      _lobby(lobby),
      _settings(settings),
      _store(context.Db),
      _users(context.Db),
      _random(context.Settings.Seed) {
    // AddRoute takes the packet type from the handler's parameter, so a handler and a line here
    // are all a new request needs on this side.
    AddRoute(&BattleService::OnFindGame);
    AddRoute(&BattleService::OnCancelFindGame);
    AddRoute(&BattleService::OnJoinGame);
    AddRoute(&BattleService::OnTurn);
    AddRoute(&BattleService::OnSurrender);
    // Comes last because rebuilt battles use the store, the lobby and the settings and start their
    // timers at once.
    Restore();
}

BattleService::~BattleService() = default;

// Registers a handler under its packet's name, behind a step that parses the body. A body that
// cannot be read is logged and dropped before the handler sees it.
template <typename Request>
void BattleService::AddRoute(void (BattleService::*handler)(const std::string&, const Request&)) {
    _routes.emplace(Request::PacketName,
                    [this, handler](const std::string& login, std::string_view body) {
                        Request request;
                        const JsonStatus read = Json<Request>::Read(body, request);
                        if (!read.Ok()) {
                            engine::Log::Warning(std::string(Request::PacketName) + " of " + login +
                                                 " dropped: " + read.Error());
                            return;
                        }
                        (this->*handler)(login, request);
                    });
}

// True means that the name belongs to the battles, even when the request was then dropped or
// refused. The lock is held for the whole handler, so handlers do not take it themselves.
bool BattleService::Handle(const std::string& login, std::string_view requestName,
                           std::string_view body) {
    const auto route = _routes.find(requestName);
    if (route == _routes.end()) return false;
    std::lock_guard lock(_mutex);
    route->second(login, body);
    return true;
}

std::string BattleService::CurrentGame(const std::string& login) {
    std::lock_guard lock(_mutex);
    const auto found = _gameOf.find(login);
    return found == _gameOf.end() ? std::string() : found->second;
}

// A login with a battle is sent back to it; the tutorial starts at once, with no search.
void BattleService::OnFindGame(const std::string& login, const RequestFindGame& request) {
    if (request.Type != GameType::Tutorial && request.Type != GameType::Normal) {
        Send(login, NotificationLookingForGame{NotificationStatus::IncorrectInput, 0});
        return;
    }
    // Checked before either type starts, so a login cannot enter a second battle while the first
    // one runs.
    if (BattleRoom* room = RoomOf(login)) {
        Send(login, NotificationUserGameChanged{NotificationStatus::Ok, room->GameId()});
        return;
    }
    if (request.Type == GameType::Tutorial) {
        // Ends a normal search first; otherwise its bot timer or another seeker could pull the
        // login into a second battle.
        StopSeeking(login);
        Start(TutorialScript::Make(SecureRandom::Guid(), Person(login, {}), _random.Next(),
                                   _lobby.Design()));
        return;
    }
    Seek(login);
}

void BattleService::OnCancelFindGame(const std::string& login, const RequestCancelFindGame&) {
    StopSeeking(login);
    // Confirmed even when no search was running, so a repeated cancel gets the same answer.
    Send(login, NotificationGameSearchCancelled{});
}

void BattleService::OnJoinGame(const std::string& login, const RequestJoinGame&) {
    BattleRoom* room = RoomOf(login);
    if (!room) {
        Send(login, NotificationJoinedGame{NotificationStatus::GameNotFound, {}, {}});
        return;
    }
    Send(login, NotificationJoinedGame{NotificationStatus::Ok, room->Rules().BuildState(),
                                       room->History()});
    // The joining player is shown the count last told to the players; joining does not restart the
    // clock.
    if (room->Timed()) {
        SendCountdown(*room, login, room->Rules().PlayerId(room->Rules().CurrentPlayer()));
    }
}

// Checks everything about the turn before Act, because Act stores the action first and treats a
// refusal by the rules as an error. A bad request is logged and gets no reply.
void BattleService::OnTurn(const std::string& login, const RequestTurn& request) {
    BattleRoom* room = RoomOf(login);
    const char* problem = nullptr;
    if (!room) {
        problem = "no battle";
    } else if (room->PlayerOf(login) != room->Rules().CurrentPlayer()) {
        problem = "not on move";
    } else if (request.TurnIndex < 0 ||
               static_cast<std::size_t>(request.TurnIndex) >=
                   room->Rules().AvailableTurns().size() ||
               request.Rotation < 0 || request.Rotation > 3) {
        problem = "no such turn";
    }
    if (problem) {
        engine::Log::Warning("RequestTurn of " + login + " dropped: " + problem);
        return;
    }
    Act(*room,
        {BattleAction::Kind::Turn, room->PlayerOf(login), request.TurnIndex, request.Rotation});
}

void BattleService::OnSurrender(const std::string& login, const RequestSurrender&) {
    BattleRoom* room = RoomOf(login);
    if (!room) {
        engine::Log::Warning("RequestSurrender of " + login + " dropped: no battle");
        return;
    }
    // Unlike a turn, a surrender is accepted from the player who is not on move.
    Act(*room, {BattleAction::Kind::Surrender, room->PlayerOf(login), 0, 0});
}

// Pairs the login with the one who has searched longest, or queues it until the bot comes.
void BattleService::Seek(const std::string& login) {
    const auto now = std::chrono::steady_clock::now();
    const auto searching = std::find_if(_seekers.begin(), _seekers.end(),
                                        [&](const Seeker& s) { return s.Login == login; });
    // Searching again keeps the login's place and tells the time left: with an estimate of 30 s
    // and 12.5 s gone, it says 18.
    if (searching != _seekers.end()) {
        Send(login,
             NotificationLookingForGame{NotificationStatus::Ok,
                                        SecondsOf(_settings.Estimate - (now - searching->Since))});
        return;
    }
    StoredPlayer person = Person(login, ActiveDeck(login));
    // ActiveDeck leaves out tokens the design does not know, so a deck can fall below the minimum
    // here although the lobby lists enough.
    if (person.Deck.size() < static_cast<std::size_t>(C::DeckSizeMin)) {
        Send(login, NotificationLookingForGame{NotificationStatus::NotAcceptable, 0});
        return;
    }
    Send(login, NotificationLookingForGame{NotificationStatus::Ok, SecondsOf(_settings.Estimate)});
    if (!_seekers.empty()) {
        // The name is copied before the erase destroys its seeker. The seeker's timer goes with
        // it, which cancels the wait for the bot.
        const std::string partner = _seekers.front().Login;
        _seekers.erase(_seekers.begin());
        // The seekers are not in the database, so a rollback must put the partner back explicitly.
        _db.OnRollback([this, partner] { SeekAgain(partner); });
        // The partner's deck is read now, not when the search began, so changes made while waiting
        // count.
        StoredPlayer other = Person(partner, ActiveDeck(partner));
        Start({SecureRandom::Guid(),
               GameType::Normal,
               {},
               _random.Next(),
               {std::move(other), std::move(person)}});
        return;
    }
    Queue(login, now);
    // If the request fails after this point, the login must not stay queued for a search it was
    // never told about.
    _db.OnRollback([this, login] {
        std::lock_guard lock(_mutex);
        StopSeeking(login);
    });
}

// Appends at the back, so the front is the one who was queued first. The ticket is new for each
// search and tells this wait from an earlier one of the same login.
void BattleService::Queue(const std::string& login, std::chrono::steady_clock::time_point since) {
    Seeker& seeker = _seekers.emplace_back(
        Seeker{login, ++_searches, since, std::make_unique<boost::asio::steady_timer>(_io)});
    // With an estimate of 30 s and a delay of 2 s, the bot comes 32 s after the search began.
    seeker.BotTimer->expires_at(since + _settings.Estimate + _settings.BotJoinDelay);
    seeker.BotTimer->async_wait([this, login, ticket = seeker.Ticket](auto error) {
        if (!error) OnBotJoins(login, ticket);
    });
}

// A search whose end was rolled back goes on, as the one who searched still waits.
void BattleService::SeekAgain(const std::string& login) {
    std::lock_guard lock(_mutex);
    // A login that has a battle by now needs no search.
    if (_gameOf.contains(login)) return;
    const auto searching = std::find_if(_seekers.begin(), _seekers.end(),
                                        [&](const Seeker& s) { return s.Login == login; });
    // The search starts over at the back of the queue, with the full estimate and a new ticket.
    if (searching == _seekers.end()) Queue(login, std::chrono::steady_clock::now());
}

void BattleService::StopSeeking(const std::string& login) {
    // Erasing a seeker destroys its timer and so cancels the wait. Nothing happens for a login
    // that is not searching.
    std::erase_if(_seekers, [&](const Seeker& s) { return s.Login == login; });
}

// Runs from the timer, outside any request, so it opens its own transaction and catches exceptions
// that would otherwise escape into the event loop.
void BattleService::OnBotJoins(const std::string& login, std::uint64_t ticket) {
    try {
        // The transaction is opened before _mutex is taken, the same order as in a request. Being
        // destroyed in reverse order, the lock is released before a rollback, whose handlers take
        // it again.
        Transaction transaction(_db);
        std::lock_guard lock(_mutex);
        const auto seeker = std::find_if(_seekers.begin(), _seekers.end(), [&](const Seeker& s) {
            return s.Login == login && s.Ticket == ticket;
        });
        // Cancelling a timer cannot recall a wait that has already fired, so a search that ended
        // or was replaced is recognised here.
        if (seeker == _seekers.end()) return;
        _seekers.erase(seeker);
        _db.OnRollback([this, login] { SeekAgain(login); });
        StoredPlayer person = Person(login, ActiveDeck(login));
        // The bot is built from the person's deck, so this must come before the person is moved
        // into the battle.
        StoredPlayer bot = BotAgainst(person);
        Start({SecureRandom::Guid(),
               GameType::Normal,
               {},
               _random.Next(),
               {std::move(person), std::move(bot)}});
        transaction.Commit();
    } catch (const std::exception& e) {
        engine::Log::Error("the bot could not join " + login + ": " + e.what());
    }
}

StoredPlayer BattleService::Person(const std::string& login, std::vector<StoredToken> deck) {
    // A login without a stored user plays with the defaults of LobbyUser.
    const LobbyUser user = _users.Load(login).value_or(LobbyUser{});
    return {login, user.Name, user.AvatarId, false, std::move(deck)};
}

std::vector<StoredToken> BattleService::ActiveDeck(const std::string& login) {
    std::vector<StoredToken> deck;
    for (const UserToken& owned : _lobby.ActiveDeckTokens(login)) {
        if (const LdbToken* token = _lobby.Design().FindToken(owned.TokenId)) {
            deck.push_back({*token, owned.Level});
        }
    }
    return deck;
}

// As many distinct tokens as the person brings, drawn from those open to the highest fame
// level in the person's deck, at level 1.
StoredPlayer BattleService::BotAgainst(const StoredPlayer& person) {
    FameLevel fame = FameLevel::FameLevel1;
    for (const StoredToken& token : person.Deck)
        fame = std::max(fame, token.Token.FameLevel);
    std::vector<const LdbToken*> open;
    for (const LdbToken& token : _lobby.Design().Data().Tokens) {
        if (!token.Internal && token.FameLevel <= fame) open.push_back(&token);
    }
    StoredPlayer bot{SecureRandom::Guid(),
                     "Bot",
                     std::string(Economy::StartingAvatars[_random.Below(
                         static_cast<std::uint32_t>(Economy::StartingAvatars.size()))]),
                     true,
                     {}};
    // A partial shuffle: each pick is swapped to position i and later draws start behind it, so no
    // token repeats. For a deck of 3 and 10 open tokens the draws are from 10, 9 and 8. The bot's
    // deck is shorter when fewer tokens are open.
    for (std::size_t i = 0; i < person.Deck.size() && i < open.size(); ++i) {
        const std::size_t pick = i + _random.Below(static_cast<std::uint32_t>(open.size() - i));
        std::swap(open[i], open[pick]);
        bot.Deck.push_back({*open[i], 1});
    }
    return bot;
}

// A normal battle without a map is given one of the playable camps' maps at random.
void BattleService::Start(StoredBattle battle) {
    if (battle.Map.empty()) {
        std::vector<const BattleMap*> maps;
        for (const BattleMap& map : Maps::All()) {
            if (map.Camp != Camp::Tutorial) maps.push_back(&map);
        }
        // Chosen before the battle is stored, so that a rebuilt battle is played on the same map.
        battle.Map = maps[_random.Below(static_cast<std::uint32_t>(maps.size()))]->Name;
    }
    _store.Add(battle);
    // Registered before the room opens. After a rollback the store no longer has the battle, so
    // Reload just removes the room and frees its players.
    _db.OnRollback([this, gameId = battle.GameId] { Reload(gameId); });
    BattleRoom& room = Open(std::move(battle));
    // The players learn of the battle before Schedule sends them its first countdown.
    for (const std::string& login : room.People())
        Send(login, NotificationUserGameChanged{NotificationStatus::Ok, room.GameId()});
    Schedule(room);
}

// Enters a room in both maps: _rooms by battle id and _gameOf for each person. RoomOf relies on
// the two agreeing. Nothing is stored or sent here.
BattleRoom& BattleService::Open(StoredBattle battle) {
    const std::string gameId = battle.GameId;
    auto room = std::make_unique<BattleRoom>(
        std::move(battle), _io,
        [this](const StoredBattle& stored, auto& results) { PayOut(stored, results); });
    // The reference stays valid, since moving the unique_ptr into the map does not move the room.
    BattleRoom& opened = *room;
    _rooms[gameId] = std::move(room);
    for (const std::string& login : opened.People())
        _gameOf[login] = gameId;
    return opened;
}

// People are paid through the lobby: the tutorial's chest, or a normal battle's coins, fame
// and chest. The bot keeps what the rules give and never a chest.
void BattleService::PayOut(const StoredBattle& battle, std::vector<GameEndedInfo>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        const StoredPlayer& player = battle.Players[i];
        GameEndedInfo& result = results[i];
        if (player.Bot) {
            result.Chest.Id = EmptyId;
        } else if (battle.Type == GameType::Tutorial) {
            // CompleteTutorial returns a whole new result, so the reason the rules gave is saved
            // and put back.
            const GameEndReason reason = result.Reason;
            result = _lobby.CompleteTutorial(player.Id);
            result.Reason = reason;
        } else {
            result = _lobby.GrantBattleRewards(player.Id, result.Reason);
        }
    }
}

// A battle that cannot be rebuilt (its map or tokens no longer fit the rules, its actions
// have a gap or no longer apply) is ended and logged, so that its players are free again.
void BattleService::Restore() {
    Transaction transaction(_db);
    std::lock_guard lock(_mutex);
    for (BattleStore::Saved& saved : _store.Running()) {
        const std::string gameId = saved.Battle.GameId;
        // Caught for each battle, so one that cannot be rebuilt does not keep the others from
        // being restored.
        try {
            Rebuild(std::move(saved));
        } catch (const std::exception& e) {
            engine::Log::Error("battle " + gameId + " dropped: " + e.what());
            // When the failure came after Open, the room exists and Close also frees its players;
            // before that there is only the stored battle to end.
            if (const auto found = _rooms.find(gameId); found != _rooms.end())
                Close(*found->second);
            else
                _store.End(gameId);
        }
    }
    transaction.Commit();
}

// Replays the stored actions into a fresh room. It throws on the first mismatch and may leave the
// half-built room in the maps, which the callers clean up. Players are sent no replayed state, and
// the current turn gets its full time again.
void BattleService::Rebuild(BattleStore::Saved saved) {
    BattleRoom& room = Open(std::move(saved.Battle));
    for (std::size_t i = 0; i < saved.Actions.size(); ++i) {
        // Act stores each action under the turn number current before it is applied. If the battle
        // stands at 2 and the next stored number is 3, an action is lost and the error names 2.
        if (saved.Numbers[i] != room.Rules().CurrentTurn()) {
            throw std::runtime_error("its stored actions miss number " +
                                     std::to_string(room.Rules().CurrentTurn()));
        }
        if (!room.Apply(saved.Actions[i])) {
            throw std::runtime_error("a stored action does not apply");
        }
    }
    if (room.Rules().Ended()) throw std::runtime_error("its stored actions end it");
    Schedule(room);
}

// After a rollback: the battle as it is stored, or none when it was never stored. Its
// players were told nothing of what was rolled back.
void BattleService::Reload(const std::string& gameId) {
    std::lock_guard lock(_mutex);
    if (const auto found = _rooms.find(gameId); found != _rooms.end()) {
        // The logins are released while the room can still list them.
        for (const std::string& login : found->second->People())
            _gameOf.erase(login);
        _rooms.erase(found);
    }
    std::optional<BattleStore::Saved> saved;
    {
        // The rolled-back transaction is over, so reading the store needs one of its own.
        Transaction transaction(_db);
        saved = _store.FindRunning(gameId);
        transaction.Commit();
    }
    if (!saved) return;
    try {
        Rebuild(std::move(*saved));
    } catch (const std::exception& e) {
        engine::Log::Error("battle " + gameId + " cannot be rebuilt: " + e.what());
        // Only memory is cleared here. The battle stays stored as running, and Restore meets it
        // again at the next start.
        if (const auto found = _rooms.find(gameId); found != _rooms.end()) {
            for (const std::string& login : found->second->People())
                _gameOf.erase(login);
            _rooms.erase(found);
        }
    }
}

// Null when the login has no battle. The pointer is good until the room is erased, by Close or
// Reload.
BattleRoom* BattleService::RoomOf(const std::string& login) {
    const auto game = _gameOf.find(login);
    if (game == _gameOf.end()) return nullptr;
    return _rooms.at(game->second).get();
}

// Stored before it is applied, so that a failure to store leaves the battle as it was; a
// commit that fails later brings it back as stored.
void BattleService::Act(BattleRoom& room, const BattleAction& action) {
    _store.Append(room.GameId(), room.Rules().CurrentTurn(), action);
    // Captures the id and not the room, which Close may have destroyed by the time of a rollback.
    _db.OnRollback([this, gameId = room.GameId()] { Reload(gameId); });
    // The new state is what the players wait for: what paying out a battle that ends tells
    // them (values, chests, quests) comes after it.
    {
        // Apply may pay out through the lobby, whose pushes wait in this deferral. The state goes
        // past them, they follow at the end of the block, and Close's messages come last.
        Sessions::Deferral payOutNews(_notifications);
        // The action is already stored, so throwing is what lets the transaction roll it back. The
        // deferral then drops the news it holds.
        if (!room.Apply(action)) throw std::logic_error("the battle refused a checked action");
        const std::string body = Json<NotificationStateChanged>::Write(
            {NotificationStatus::Ok, room.Rules().BuildState(), room.History()});
        for (const std::string& login : room.People())
            payOutNews.PushPast(login, std::string(NotificationStateChanged::PacketName), body);
    }
    if (room.Rules().Ended())
        Close(room);
    else
        Schedule(room);
}

// The players are free again; a countdown without a player stops their turn timers.
void BattleService::Close(BattleRoom& room) {
    // A copy, since GameId returns a reference into the room that is erased below.
    const std::string gameId = room.GameId();
    _store.End(gameId);
    for (const std::string& login : room.People()) {
        _gameOf.erase(login);
        // Needs the room for its id and turn number, so the room is erased only after everyone is
        // told.
        SendCountdown(room, login, EmptyId);
        Send(login, NotificationUserGameChanged{NotificationStatus::Ok, EmptyId});
    }
    _rooms.erase(gameId);
}

// Called for each new state of a battle that goes on. The new ticket makes earlier waits stale,
// including one that has fired and can no longer be cancelled. The clock and the bot share the
// ticket, so whichever acts first outdates the other.
void BattleService::Schedule(BattleRoom& room) {
    const std::uint64_t ticket = room.NewTicket();
    room.Clock().cancel();
    room.Thinking().cancel();
    if (room.Timed()) Count(room, _settings.TurnSeconds);
    if (room.BotOnMove()) {
        room.Thinking().expires_after(_settings.BotThinkDelay);
        // The wait holds the id and the ticket, not the room, which may be closed or rebuilt
        // before it fires.
        room.Thinking().async_wait([this, gameId = room.GameId(), ticket](auto error) {
            if (error) return;
            OnTimer(gameId, ticket, [this](BattleRoom& room) {
                if (const auto choice = room.BotTurn()) {
                    Act(room, {BattleAction::Kind::Turn, room.Rules().CurrentPlayer(),
                               choice->TurnIndex, choice->Rotation});
                }
            });
        });
    }
}

// Tells the players the seconds left and waits for the next count; at 0 the turn passes.
void BattleService::Count(BattleRoom& room, std::int32_t seconds) {
    room.SetSecondsLeft(seconds);
    const std::string& onMove = room.Rules().PlayerId(room.Rules().CurrentPlayer());
    for (const std::string& login : room.People())
        SendCountdown(room, login, onMove);
    const std::int32_t next = NextCount(seconds);
    // Waits just for the gap to the next count: from 30 to 25 that is five times TurnSecond.
    room.Clock().expires_after((seconds - next) * _settings.TurnSecond);
    // Uses the room's current ticket without taking a new one, so counting down does not cancel
    // the bot's thinking.
    room.Clock().async_wait([this, gameId = room.GameId(), ticket = room.Ticket(),
                             next](auto error) {
        if (error) return;
        OnTimer(gameId, ticket, [this, next](BattleRoom& room) {
            if (next > 0) {
                Count(room, next);
                return;
            }
            const int player = room.Rules().CurrentPlayer();
            // The turn running out now is not yet in MissedTurns, hence the 1. If
            // MissedTurnsToLose is 3, a player with 2 missed turns loses by surrender instead of a
            // timeout.
            const bool gone = room.MissedTurns(player) + 1 >= MissedTurnsToLose;
            Act(room,
                {gone ? BattleAction::Kind::Surrender : BattleAction::Kind::Timeout, player, 0, 0});
        });
    });
}

void BattleService::SendCountdown(const BattleRoom& room, const std::string& login,
                                  const std::string& playerId) {
    // Without a player the count is 0, which also keeps the panic flag off.
    const std::int32_t seconds = playerId == EmptyId ? 0 : room.SecondsLeft();
    Send(login, NotificationTimeoutCountdown{NotificationStatus::Ok, playerId, seconds,
                                             _settings.TurnSeconds,
                                             seconds > 0 && seconds <= PanicSeconds, room.GameId(),
                                             static_cast<std::int32_t>(room.Rules().TurnNumber())});
}

// Runs a timer's action in its own transaction. A closed battle or an old ticket ends it with
// nothing changed. If the action throws, the rollback handlers bring the battle back as stored,
// with new timers, before the error is logged.
void BattleService::OnTimer(const std::string& gameId, std::uint64_t ticket,
                            const std::function<void(BattleRoom&)>& action) {
    try {
        Transaction transaction(_db);
        std::lock_guard lock(_mutex);
        const auto found = _rooms.find(gameId);
        if (found == _rooms.end() || found->second->Ticket() != ticket) return;
        // The action may close the battle and erase the room, so found is not used after it.
        action(*found->second);
        transaction.Commit();
    } catch (const std::exception& e) {
        engine::Log::Error("battle " + gameId + ": " + e.what());
    }
}

template <typename Notification>
void BattleService::Send(const std::string& login, const Notification& notification) {
    // Inside a transaction the push waits for the commit, so a rollback also takes back what was
    // sent here.
    _notifications.Push(login, std::string(Notification::PacketName),
                        Json<Notification>::Write(notification));
}

}  // namespace server
