#pragma once

#include <string>
#include <vector>

struct GamePrefabs;

namespace engine {
class Template;
}

// The templates of the board's pooled objects: tiles, walls, the battle token, and the
// effects the visualizers place.
class BoardTemplates {
public:
    static const engine::Template& Tile();
    static const engine::Template& Wall();
    // A token of the battle: its drawing with the battle's facts and touch area.
    static const engine::Template& TokenView();
    static const engine::Template& DropEffect();
    static const engine::Template& DeathEffect();
    static const engine::Template& AbilityEffect();
    static const engine::Template& ScoreEffect();

    // Every template above in its place of the battle's templates.
    static void Fill(GamePrefabs& prefabs);
    // The art of the pieces that only appear as the battle goes on (walls, effects), for the
    // battle to load with its board rather than when the first of them is made.
    static const std::vector<std::string>& PiecesArt();
};
