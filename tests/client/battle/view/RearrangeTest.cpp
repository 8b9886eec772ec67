/*
 * Checks that a change of screen shape is taken up within one frame. The whole battle scene is
 * opened on a headless portrait renderer and laid out once as a baseline; then the screen is
 * turned, and map scale, background mesh and text notifications are compared with what they were.
 * Further frames on the still screen must cause no new layout.
 */
#include "client/battle/view/Rearrange.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/battle/view/Background.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/Tile.h"
#include "client/ui/Localize.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "tests/client/battle/logic/BattleFixture.h"

namespace {

// Returns the first match in root order, or null if no root holds one, so callers assert before
// use.
template <typename T>
T* Find(engine::Scene& scene) {
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        if (T* found = scene.Root(i)->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

}  // namespace

// The battle scene on a headless screen that turns from portrait to landscape.
class RearrangeTest : public BattleFixture {
protected:
    engine::Renderer renderer{engine::Renderer::Output::Headless, {720, 1280}};
    engine::AssetStore store{engine::AssetStore::DefaultRoot(), 1};
};

TEST_F(RearrangeTest, ATurnedScreenRefitsTheMapRegeneratesTheBackgroundAndRelaysTextsInOneFrame) {
    Queue(MakeState(1));
    Open();
    ASSERT_TRUE(PlayOut());
    engine::Scene& scene = *Game::Instance()->GetScene();
    MapScaler* map = Find<MapScaler>(scene);
    Background* background = Find<Background>(scene);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(background, nullptr);
    // The tiles' looks load on the asset workers in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto looksLoaded = [&] {
        for (Tile* tile : map->GetNode().GetComponentsInChildren<Tile>())
            if (!tile->Data()) return false;
        return true;
    };
    // Frames alone would not give the workers real time, hence the short sleep. The deadline ends
    // the wait, and the assertion after it reports a timeout.
    while (!looksLoaded() && std::chrono::steady_clock::now() < deadline) {
        Loop().RunFrame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(looksLoaded());
    // Gives a baseline with all looks loaded. It comes before the subscription, so it is not
    // counted in relaid.
    Rearrange::RearrangeAll();
    // The same mesh is read again after the resize, so the background has to refill it in place;
    // corner is a copy of the old value.
    const auto mesh = background->GetComponent<engine::MeshFilter>()->SharedMesh();
    ASSERT_NE(mesh, nullptr);
    const engine::Vector3 corner = mesh->vertices.at(1);
    const float scale = MapScaler::Scale();
    int relaid = 0;
    const auto listening = Localize::LocaleChanged().Subscribe([&] { ++relaid; });

    renderer.Resize({1280, 720});
    Loop().RunFrame();
    EXPECT_EQ(relaid, 1);
    // The camera shows as much height as before: the screen's top-right corner moved out.
    EXPECT_GT(mesh->vertices.at(1).x, corner.x * 3);
    // The width goes from 720/1280 = 0.56 to 1280/720 = 1.78 times the height, about 3.16 times as
    // much, hence the factor 3 for x, while y stays.
    EXPECT_FLOAT_EQ(mesh->vertices.at(1).y, corner.y);
    EXPECT_NE(MapScaler::Scale(), scale);
    EXPECT_LE(MapScaler::Scale(), MapScaler::MaxScale);
    // A still screen lays nothing out again.
    Loop().RunFrames(3);
    EXPECT_EQ(relaid, 1);
}
