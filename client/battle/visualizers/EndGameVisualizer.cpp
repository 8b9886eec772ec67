/*
 * Closes a finished battle in one synchronous pass. Visualize first does what needs no personal
 * result: it keeps the item, resets the stored game id and reports the completed tutorial or
 * level. It then looks for the local player's entry, on which the analytics result, the sound, the
 * saved last result and the end screen depend. The timer and the music fade out on their own, and
 * no routine is returned.
 */
#include "client/battle/visualizers/EndGameVisualizer.h"

#include <string>

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/battle/logic/PlayerUtils.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/TimerSun.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/services/Services.h"
#include "client/services/analytics/IAnalytics.h"
#include "client/services/analytics/StandardEvents.h"
#include "client/services/analytics/TutorialHelper.h"
#include "client/sound/FightMusic.h"
#include "protocol/data/StringExtenstions.h"

namespace {

std::string ReasonName(GameEndReason reason) {
    switch (reason) {
        case GameEndReason::Won:
            return "Won";
        case GameEndReason::Draw:
            return "Draw";
        case GameEndReason::Defeat:
            return "Defeat";
        case GameEndReason::Surrender:
            return "Surrender";
    }
    // A value outside the named reasons is reported as its number.
    return std::to_string(static_cast<int>(reason));
}

}  // namespace

std::optional<engine::Routine> EndGameVisualizer::Visualize(const State& state,
                                                            const IHistoryItem& historyItem) {
    const auto& item = static_cast<const GameEnded&>(historyItem);
    // Stored before the search below, so LastGameEnded is set even when the local player's result
    // is absent.
    _gameEnded = item;
    if (Udb* udb = DataBase::Udb()) udb->SetGameId(std::string(StringExtenstions::EmptyGuid));
    Game* game = Game::Instance();
    const bool tutorial = game && game->IsTutorial();
    if (tutorial)
        StandardEvents::TutorialComplete();
    else
        StandardEvents::LevelComplete(state.GameId);

    // Points into the item's own list, so it must not outlive this call; what has to last is
    // copied into LastGameResults.
    const GameEndedInfo* mine = nullptr;
    for (const GameEndedInfo& info : item.Info) {
        if (PlayerUtils::IsLocal(info.PlayerId)) {
            mine = &info;
            break;
        }
    }
    // Without a local entry there is no sound or end screen, but the steps above have already
    // taken effect.
    if (!mine) {
        if (game) game->ReportBadInput("an end of the battle without the local player's result");
        return {};
    }
    if (tutorial) {
        TutorialHelper::PhaseReached(TutorialPhase::BattleCompleted);
    } else if (const auto& analytics = Services::Analytics()) {
        analytics->SendGameCompleted(state.GameId, ReasonName(mine->Reason));
    }
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (hud && hud->TimerSun()) hud->TimerSun()->StartRoutine(hud->TimerSun()->HideRoutine());
    if (game && game->Music()) game->Music()->FadeOut();
    DataBase::LastGameResults() = *mine;
    // A draw counts as a win for the sound; Defeat and Surrender both play the defeat one.
    const bool won = mine->Reason == GameEndReason::Won || mine->Reason == GameEndReason::Draw;
    BattleSound::Play(won ? SoundKey::Victory : SoundKey::Defeat);
    if (hud && hud->EndGameUI()) hud->EndGameUI()->Show(*mine);
    return {};
}
