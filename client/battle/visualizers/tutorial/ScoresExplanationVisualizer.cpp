/*
 * Runs the score lesson as one routine in three awaited stages: a panel at a tile's digit, the
 * flights to the counters, and a panel at the first counter. PointedDigit picks the world point
 * and OnFrontCanvas turns it into a canvas position; when either has nothing to give, the panel
 * falls back to position zero without top anchoring. Tiles are held by handles during the flights,
 * since each await lets frames pass.
 */
#include "client/battle/visualizers/tutorial/ScoresExplanationVisualizer.h"

#include "client/battle/logic/Game.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/Score.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/visualizers/tutorial/TutorialMessage.h"
#include "client/scenes/CameraExtension.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {

// A world position on the HUD's front canvas; none without the battle's camera and canvas.
std::optional<engine::Vector2> OnFrontCanvas(engine::Vector3 world) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    engine::Canvas* front = hud ? hud->FrontCanvas() : nullptr;
    auto* canvasRect = front ? front->GetComponent<engine::RectTransform>() : nullptr;
    if (!game || !game->Camera() || !canvasRect) return std::nullopt;
    return CameraExtension::WorldToAnchoredPosition(*game->Camera(), world, *canvasRect);
}

// Where the first panel points: the first digit of the tile at the explained cell, or, on a
// map without that tile, of the first tile that shows a score.
std::optional<engine::Vector3> PointedDigit(const GameRuntime& runtime) {
    const engine::Vector2Int cell{ScoresExplanationVisualizer::PointedCellX,
                                  ScoresExplanationVisualizer::PointedCellY};
    Tile* fallback = nullptr;
    for (const auto& tile : runtime.TileInstances) {
        // A tile without a first digit is passed over here, so the return below can reach through
        // the score and digit unchecked.
        if (!tile || !tile->ScoreComponent() || !tile->ScoreComponent()->GetDigitObject(0))
            continue;
        // The wanted cell wins even when an earlier tile was already kept as the fallback, and its
        // score need not be playable.
        if (tile->CellIndex() == cell) {
            fallback = tile.Get();
            break;
        }
        if (!fallback && tile->ScoreComponent()->Playable()) fallback = tile.Get();
    }
    if (!fallback) return std::nullopt;
    return fallback->ScoreComponent()->GetDigitObject(0)->GetTransform().Position();
}

}  // namespace

std::optional<engine::Routine> ScoresExplanationVisualizer::Visualize(const State&,
                                                                      const IHistoryItem&) {
    return Play();
}

engine::Routine ScoresExplanationVisualizer::Play() {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!game || !hud) co_return;
    const std::optional<engine::Vector3> digit = PointedDigit(game->Runtime());
    const std::optional<engine::Vector2> pointed = digit ? OnFrontCanvas(*digit) : std::nullopt;
    // With nothing to point at the panel stands in the middle of the screen.
    co_await TutorialMessage::ShowAndWait(TutorialMessageType::ScorePointsExplanation1,
                                          pointed.value_or(engine::Vector2{}), pointed.has_value());

    for (PlayerUI* panel : hud->PlayersUI()) {
        engine::Handle<PlayerUI> handle = panel;
        std::vector<engine::Handle<Tile>> owned;
        // The tiles are gathered before this player's first flight, so an ownership change during
        // the awaits does not alter the list.
        for (const auto& tile : game->Runtime().TileInstances)
            if (tile && tile->PlayerId() == panel->PlayerId()) owned.push_back(tile);
        // The flights run one after another, the last owned tile first.
        for (auto tile = owned.rbegin(); tile != owned.rend(); ++tile) {
            // Checked anew before each flight, as the tile or the panel may have gone while the
            // previous score was in the air.
            if (!*tile || !handle || !(*tile)->ScoreComponent()) continue;
            // The counter's pulse is started first so that its handle can be passed on to the
            // flight.
            engine::RoutineHandle pulse = game->StartRoutine(handle->ScaleScoreCounter());
            const engine::Vector2 counter = handle->ScorePosition();
            co_await (*tile)->ScoreComponent()->MoveToScoresCounterPosition(
                engine::Vector3(counter.x, counter.y, 0), std::move(pulse));
        }
    }

    std::vector<PlayerUI*> panels = hud->PlayersUI();
    // Without panels the counter is taken as the origin, so the second message is still shown.
    const engine::Vector2 counter = panels.empty() ? engine::Vector2{} : panels[0]->ScorePosition();
    const std::optional<engine::Vector2> below = OnFrontCanvas({counter.x, counter.y, 0});
    co_await TutorialMessage::ShowAndWait(TutorialMessageType::ScorePointsExplanation2,
                                          below.value_or(engine::Vector2{}), below.has_value());
}
