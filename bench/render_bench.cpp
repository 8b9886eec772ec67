// What one frame of a busy battle screen costs, headless at 720 × 1280: 300 sprites from four
// atlas pages on two sorting layers, and an overlay canvas of 40 icons from one page and 60
// labels. frame_cpu_ms is the frame's own work: the frame loop's steps (canvas placement and
// layout included) and then the renderer's frame, building the draw lists, sorting and batching
// them and handing them to SDL_RenderGeometry; SDL's software renderer fills pixels inside those
// calls, so that part runs on the renderer's null output, which has next to no pixels to fill.
// frame_with_fill_ms is the same frame drawn for real.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "FigureReporter.h"
#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VirtualClock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

// `count` square pictures of `size` pixels, each a frame of one colour round another, packed
// into the atlas.
Sprites PackPictures(engine::TextureAtlas& atlas, int count, int size) {
    std::vector<engine::TextureAtlas::Picture> pictures;
    for (int i = 0; i < count; ++i) {
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        const auto shade = static_cast<Uint8>(40 + 5 * i);
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, shade, 90, 160, 255));
        const SDL_Rect inner{size / 4, size / 4, size / 2, size / 2};
        SDL_FillRect(pixels, &inner, SDL_MapRGBA(pixels->format, 230, shade, 60, 200));
        pictures.push_back({"picture " + std::to_string(i), pixels});
    }
    Sprites sprites = atlas.Pack(pictures);
    for (const auto& picture : pictures)
        SDL_FreeSurface(picture.pixels);
    return sprites;
}

engine::RectTransform& AddRect(engine::Node& parent, engine::Vector2 size,
                               engine::Vector2 position) {
    auto& rect = parent.AddChild().AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The battle screen: a board of 15 × 12 tiles from two pages with 120 tokens from two others
// over it, and a canvas of 40 icons from one page and 60 labels.
class BattleScreen {
public:
    static constexpr int Tiles = 180, Tokens = 120, Icons = 40, Labels = 60;

    explicit BattleScreen(engine::Renderer::Output output = engine::Renderer::Output::Headless)
        : _renderer(output) {
        engine::SortingLayers::Set({"Tile", "Token"});
        _tileSprites = PackPictures(_tiles, 40, 48);
        _tokenSprites = PackPictures(_tokens, 24, 56);
        _iconSprites = PackPictures(_icons, 9, 64);
        engine::SceneManager::Register("Battle", [this](engine::Scene& scene) { Build(scene); });
        engine::SceneManager::Load("Battle");
        // Loads the scene and the fonts, and renders every label once.
        for (int i = 0; i < 4; ++i) {
            _runtime.Loop().RunFrame();
            _renderer.RenderFrame();
        }
    }
    ~BattleScreen() { engine::SortingLayers::Set({}); }

    engine::Runtime& Runtime() { return _runtime; }
    engine::Renderer& Renderer() { return _renderer; }
    size_t SpritePages() const { return _tiles.PageCount() + _tokens.PageCount(); }
    size_t IconPages() const { return _icons.PageCount(); }

private:
    void Build(engine::Scene& scene) {
        engine::Node& cameraNode = scene.AddRoot("Main Camera");
        cameraNode.GetTransform().SetPosition({0, 0, -10});
        cameraNode.AddComponent<engine::Camera>().SetOrthographicSize(6.4f);

        for (int i = 0; i < Tiles; ++i) {
            const float x = -3.36f + 0.48f * static_cast<float>(i % 15);
            const float y = -2.64f + 0.48f * static_cast<float>(i / 15);
            AddSprite(scene, _tileSprites[i % _tileSprites.size()], "Tile", {x, y, 0});
            if (i < Tokens)
                AddSprite(scene, _tokenSprites[i % _tokenSprites.size()], "Token", {x, y, 0});
        }

        engine::Node& canvasNode = scene.AddRoot("Canvas");
        canvasNode.AddComponent<engine::Canvas>();
        auto& scaler = canvasNode.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({720, 1280});
        engine::Node& icons = AddPanel(canvasNode, "Icons");
        for (int i = 0; i < Icons; ++i) {
            const engine::Vector2 at{8 + 71.0f * static_cast<float>(i % 10),
                                     -1000 - 70.0f * static_cast<float>(i / 10)};
            AddRect(icons, {64, 64}, at)
                .GetNode()
                .AddComponent<engine::Image>()
                .SetSprite(_iconSprites[i % _iconSprites.size()]);
        }
        engine::Node& labels = AddPanel(canvasNode, "Labels");
        for (int i = 0; i < Labels; ++i) {
            const engine::Vector2 at{10 + 240.0f * static_cast<float>(i % 3),
                                     -10 - 28.0f * static_cast<float>(i / 3)};
            auto& text = AddRect(labels, {230, 26}, at).GetNode().AddComponent<engine::Text>();
            text.SetText("Player " + std::to_string(i + 1) + ": " + std::to_string(1000 + 37 * i));
            text.SetFontSize(20);
        }
    }

    // A rectangle over the whole canvas.
    static engine::Node& AddPanel(engine::Node& canvas, std::string name) {
        auto& rect = canvas.AddChild(std::move(name)).AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return rect.GetNode();
    }

    static void AddSprite(engine::Scene& scene, std::shared_ptr<const engine::Sprite> sprite,
                          const char* layer, engine::Vector3 position) {
        engine::Node& node = scene.AddRoot(layer);
        node.GetTransform().SetPosition(position);
        auto& renderer = node.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.SetSortingLayerName(layer);
    }

    engine::Runtime _runtime{std::make_unique<engine::VirtualClock>()};
    engine::Renderer _renderer;
    engine::TextureAtlas _tiles{"Tiles", {256, 256}};
    engine::TextureAtlas _tokens{"Tokens", {256, 256}};
    engine::TextureAtlas _icons{"Icons", {256, 256}};
    Sprites _tileSprites, _tokenSprites, _iconSprites;
};

// The arg is 1 with batching, 0 without.
void CountDrawCalls(benchmark::State& state) {
    BattleScreen screen;
    if (screen.SpritePages() != 4 || screen.IconPages() != 1) state.SkipWithError("not the pages");
    screen.Renderer().SetBatching(state.range(0) != 0);
    for (auto _ : state) {
        screen.Runtime().Loop().RunFrame();
        // The scene stands still: a frame would otherwise be skipped as unchanged.
        screen.Renderer().Redraw();
        screen.Renderer().RenderFrame();
    }
    state.counters["calls"] = screen.Renderer().DrawCallsLastFrame();
}

// The frame as the headless game runs it, SDL's software fill of 720 × 1280 pixels included.
void RunFrameWithFill(benchmark::State& state) {
    BattleScreen screen;
    for (auto _ : state) {
        screen.Runtime().Loop().RunFrame();
        // The scene stands still: a frame would otherwise be skipped as unchanged.
        screen.Renderer().Redraw();
        screen.Renderer().RenderFrame();
    }
}

// The frame's own work: the update steps, building the draw lists and handing them to SDL, on
// the renderer's null output.
void RunFrameWithoutFill(benchmark::State& state) {
    const int expected = BattleScreen().Renderer().DrawCallsLastFrame();
    BattleScreen screen(engine::Renderer::Output::Null);
    for (auto _ : state) {
        screen.Runtime().Loop().RunFrame();
        // The scene stands still: a frame would otherwise be skipped as unchanged.
        screen.Renderer().Redraw();
        screen.Renderer().RenderFrame();
    }
    if (screen.Renderer().DrawCallsLastFrame() != expected)
        state.SkipWithError("not the draw calls of the filled frame");
}

BENCHMARK(CountDrawCalls)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameWithFill)->Unit(benchmark::kMillisecond);
BENCHMARK(RunFrameWithoutFill)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    FigureReporter::Initialize(&argc, argv);
    FigureReporter reporter;
    reporter.Add("CountDrawCalls/1/iterations:10", {"drawcalls_batched", "count", "calls"});
    reporter.Add("CountDrawCalls/0/iterations:10", {"drawcalls_unbatched", "count", "calls"});
    reporter.Add("RunFrameWithFill", {"frame_with_fill_ms", "ms", ""});
    reporter.Add("RunFrameWithoutFill", {"frame_cpu_ms", "ms", ""});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
