/*
 * Sets up a scene in which board views can be drawn, heard and read back pixel by pixel without a
 * window or an audio device. The constructor prepares the static services first (sorting layers,
 * sounds, user data), then adds the camera and the map root that MakeTile fills. Pictures and tile
 * data arrive asynchronously, so the helpers that need them go through RunUntil, which alternates
 * engine frames with short real-time sleeps. A test makes its tiles and tokens, waits for the
 * pictures and only then renders.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/assets/ResourceNames.h"
#include "client/assets/ResourcesCache.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/data/DataBase.h"
#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundController.h"
#include "client/ui/LootSprite.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "protocol/model/C.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/FreshClientContext.h"
#include "tests/support/client/TestStorage.h"

// The board on a headless 720 × 1280 screen with the game's art at its reference size: the
// game's sorting layers, a silent sound controller, a signed-in local player "me", the main
// camera at the origin and a map root "Map". Tiles and tokens come from the board's templates.
class BoardFixture : protected FreshClientContext, public EngineFixture {
protected:
    static constexpr const char* Me = "me";
    static constexpr const char* Them = "them";

    BoardFixture() {
        engine::AudioDevice::Close();
        engine::SortingLayers::Set({C::SortingLayers.begin(), C::SortingLayers.end()});
        std::vector<Sound> sounds;
        // Playing tells sounds apart by clip pointer, so each key needs a clip of its own. The
        // samples are all zero, hence silent.
        for (SoundKey key : HeardKeys) {
            clips[key] = engine::AudioClip::Create(std::string(ResourceNames::KeyName(key)),
                                                   std::vector<float>(4000), 1, 8000);
            sounds.push_back({key, {clips[key]}});
        }
        sound = &SoundController::Create(std::move(sounds), GameAudioMixer::Create());
        DataBase::SetUdb(std::make_unique<Udb>(Me));
        engine::Node& cameraNode = TestScene().AddRoot("Main Camera");
        cameraNode.SetTag(engine::Camera::MainCameraTag);
        cameraNode.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraNode.AddComponent<engine::Camera>();
        // Taken as half the view's height, 6.4 gives 12.8 units over 1280 pixels, or 100 pixels a
        // unit, and 7.2 units across the 720.
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(Backdrop.ToColor());
        map = &TestScene().AddRoot("Map");
    }
    // The layers are static and would otherwise carry over into the next test.
    ~BoardFixture() override { engine::SortingLayers::Set({}); }

    // How many of the key's sounds are playing now.
    int Playing(SoundKey key) const {
        int playing = 0;
        // Only sources on the sound controller's own node are counted. The key must be one of
        // HeardKeys: at() throws for another as soon as some source is playing.
        for (const auto* source : sound->GetNode().GetComponents<engine::AudioSource>())
            playing += source->IsPlaying() && source->Clip() == clips.at(key) ? 1 : 0;
        return playing;
    }

    // Pictures load on the asset workers in real time, however fast the frames run.
    void RunUntil(const std::function<bool()>& done) {
        // The limit is wall-clock time, since a count of frames says nothing about how far the
        // workers have got.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Loop().RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // The condition is evaluated once more here, so it must give the same answer when asked
        // again. A timeout fails the test but returns only from this helper; the caller carries
        // on.
        ASSERT_TRUE(done());
    }

    void RunUntilPicturesLoaded() {
        RunUntil([this] {
            for (LootSprite* sprite : map->GetComponentsInChildren<LootSprite>(true)) {
                // A sprite without a path has nothing to load, and waiting for its data would last
                // until the timeout.
                if (!sprite->ResourcePath().empty() && !sprite->LootData()) return false;
            }
            // MakeToken gives its token no parent under the map, so the scene's other roots are
            // searched as well.
            for (size_t i = 0; i < TestScene().RootCount(); ++i) {
                for (LootSprite* sprite :
                     TestScene().Root(i)->GetComponentsInChildren<LootSprite>(true)) {
                    if (!sprite->ResourcePath().empty() && !sprite->LootData()) return false;
                }
            }
            return true;
        });
        Loop().RunFrames(2);
    }

    std::shared_ptr<const TileData> LoadTileData(const std::string& prefabId) {
        std::shared_ptr<const TileData> data;
        // Kept apart from the data so that a null result also ends the wait. After a timeout the
        // data returned is null.
        bool delivered = false;
        ResourcesCache::Instance().ContinueWithResource<TileData>(
            prefabId, [&](std::shared_ptr<const TileData> loaded) {
                data = std::move(loaded);
                delivered = true;
            });
        RunUntil([&] { return delivered; });
        return data;
    }

    // A tile of the board's template under the map root, at its cell, of that look.
    Tile& MakeTile(engine::Vector2Int cell, const std::string& prefabId = "TILE_Forest") {
        engine::Node& node = BoardTemplates::Tile().Instantiate(map);
        Tile& tile = *node.GetComponent<Tile>();
        // The new tile is already counted as a child, so the first on an empty map gets id 0 and
        // the sixth id 5. Another kind of child added earlier would shift the ids.
        tile.SetRuntimeId(static_cast<int32_t>(map->ChildCount()) - 1);
        // Runs frames until the data is there, with the tile already in the scene but not yet at
        // its cell.
        tile.SetData(LoadTileData(prefabId));
        tile.SetCellIndex(cell);
        return tile;
    }

    // Sets only the owner; stand, health, skin and place are left to the test.
    GameTokenView& MakeToken(const std::string& owner = Me) {
        engine::Node& node = BoardTemplates::TokenView().Instantiate();
        GameTokenView& token = *node.GetComponent<GameTokenView>();
        token.PlayerId = owner;
        return token;
    }

    // The camera clears to this colour, so a pixel that still equals it was covered by nothing.
    static constexpr engine::Color32 Backdrop{10, 12, 20, 255};
    // The sounds the board plays, each with a clip of its own to be heard by.
    static constexpr std::array<SoundKey, 4> HeardKeys{SoundKey::RotateUnit, SoundKey::DropUnit,
                                                       SoundKey::UnitDeath, SoundKey::UnitAbility};
    std::map<SoundKey, std::shared_ptr<const engine::AudioClip>> clips;
    SoundController* sound = nullptr;

    // These members are built before the constructor's body runs, so storage, renderer and asset
    // store exist before the first node is added. The camera and map pointers refer to nodes of
    // the test scene and own nothing.
    TestStorage storage;
    engine::Renderer renderer{engine::Renderer::Output::Headless, {720, 1280}};
    engine::AssetStore store{engine::AssetStore::DefaultRoot(), 1};
    engine::Camera* camera = nullptr;
    engine::Node* map = nullptr;
};
