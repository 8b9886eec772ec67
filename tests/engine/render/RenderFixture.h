#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/core/EngineFixture.h"

// An ARGB surface of one colour, for building test pictures in code.
inline SDL_Surface* SolidSurface(int width, int height, engine::Color32 c) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    return surface;
}

// A sprite covering a whole texture, 10 pixels to the world unit.
inline std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture,
                                                   engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {texture->Width(), texture->Height()};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = 10;
    sprite->texture = std::move(texture);
    return sprite;
}

inline std::shared_ptr<engine::Sprite> SolidSprite(int width, int height, engine::Color32 c) {
    return WholeSprite(std::make_shared<engine::Texture>(SolidSurface(width, height, c)));
}

// Within one step of rounding, channel by channel.
inline ::testing::AssertionResult Near(engine::Color32 actual, engine::Color32 expected,
                                       int tolerance = 1) {
    const auto off = [&](int a, int e) { return std::abs(a - e) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "(" << +actual.r << "," << +actual.g << "," << +actual.b << "," << +actual.a
               << ") instead of (" << +expected.r << "," << +expected.g << "," << +expected.b << ","
               << +expected.a << ")";
    }
    return ::testing::AssertionSuccess();
}

// A headless renderer of 100 × 100 pixels and, at the origin, a camera with a black background
// that shows 10 world units top to bottom: world (x, y) is pixel (50 + 10x, 50 − 10y) from the
// top left. The sorting layers are Default, Background, Tile, Token.
class RenderFixture : public EngineFixture {
protected:
    RenderFixture() {
        engine::SortingLayers::Set({"Background", "Tile", "Token"});
        engine::Node& node = TestScene().AddRoot("Camera");
        node.GetTransform().SetPosition({0, 0, -10});
        camera = &node.AddComponent<engine::Camera>();
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    ~RenderFixture() override { engine::SortingLayers::Set({}); }

    engine::SpriteRenderer& AddSprite(std::shared_ptr<const engine::Sprite> sprite,
                                      engine::Vector3 position = {}) {
        engine::Node& node = TestScene().AddRoot("Sprite");
        node.GetTransform().SetPosition(position);
        auto& renderer = node.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    // Every pixel of the last frame, row by row from the top left.
    std::vector<engine::Color32> FramePixels() const {
        const engine::Vector2Int size = renderer.Size();
        std::vector<engine::Color32> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                pixels.push_back(renderer.ReadPixel(x, y));
        }
        return pixels;
    }

    engine::Color32 DrawAndRead(int x, int y) {
        renderer.RenderFrame();
        return renderer.ReadPixel(x, y);
    }

    engine::Renderer renderer{engine::Renderer::Output::Headless, {100, 100}};
    engine::Camera* camera = nullptr;

    static constexpr engine::Color32 Black{0, 0, 0};
    static constexpr engine::Color32 White{255, 255, 255};
    static constexpr engine::Color32 Red{255, 0, 0};
    static constexpr engine::Color32 Blue{0, 0, 255};
};
