/*
 * Compares the screen size with the last one seen on each LateUpdate and lays the battle out again
 * when either side differs. The stored size starts at zero, so the first update with a real size
 * also triggers a layout. RearrangeAll keeps no state and finds everything through the running
 * game's scene, doing nothing when there is none.
 */
#include "client/battle/view/Rearrange.h"

#include "client/battle/logic/Game.h"
#include "client/battle/view/Background.h"
#include "client/battle/view/MapScaler.h"
#include "client/ui/Localize.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {

// Searches the roots in order and returns the first match, or null when no root holds one.
template <typename T>
T* FindInScene(engine::Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.Root(i)->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

}  // namespace

void Rearrange::RearrangeAll() {
    Game* game = Game::Instance();
    engine::Scene* scene = game ? game->GetScene() : nullptr;
    if (!scene) return;
    // The HUD's rectangles first: the map is fitted into one of them.
    for (engine::Canvas* canvas : engine::Canvas::All()) {
        if (canvas->IsRootCanvas() && canvas->GetScene() == scene) canvas->UpdatePlacement();
    }
    if (MapScaler* map = FindInScene<MapScaler>(*scene)) map->UpdateMapScale();
    if (Background* background = FindInScene<Background>(*scene)) background->Generate();
    // Fired last, so that texts are laid out against the rectangles already updated above.
    Localize::FireLocaleChanged();
}

void Rearrange::LateUpdate() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    RearrangeAll();
}
