#pragma once

namespace engine {
class Template;
}

// The templates the battle makes its views and effects from, filled in by the battle scene.
// A template that the scene does not provide is null, and nothing is made from it.
struct GamePrefabs {
    const engine::Template* TokenView = nullptr;
    const engine::Template* TileView = nullptr;
    const engine::Template* AbilityEffect = nullptr;
    const engine::Template* DeathEffect = nullptr;
    const engine::Template* DropEffect = nullptr;
    const engine::Template* ScoreEffectPrefab = nullptr;
    const engine::Template* TutorialPointer = nullptr;
    const engine::Template* Wall = nullptr;
};
