/*
 * Loads small test pictures, data and sounds through AssetStore and checks the results down to
 * single pixels, file bytes and log lines. Direct loads are read back with PixelOf, which undoes
 * atlas placement and trimming; asynchronous ones go through FramesUntilDone, which runs engine
 * frames until a coroutine has stored the result. The fixtures' stores work at scale 1, where the
 * test pictures are 64 pixels wide, so positions in the tests are also picture units. The cache
 * tests let several short-lived stores share one temporary folder, and repaint, damage or age the
 * files between one store and the next.
 */
#include "engine/assets/AssetStore.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ArtCache.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

using engine::AssetStore;
using engine::Color32;

namespace {

// A pixel of the sprite's whole picture, counted from its top left; clear where it was trimmed.
Color32 PixelOf(const engine::Sprite& sprite, int x, int y) {
    // From here on the position counts from the kept part's corner, so a point in a trimmed left
    // or top border turns negative and is caught by the range check below.
    x -= sprite.trimTopLeft.x;
    y -= sprite.trimTopLeft.y;
    const engine::Vector2Int kept = sprite.TrimmedSize();
    if (x < 0 || y < 0 || x >= kept.x || y >= kept.y) return {0, 0, 0, 0};
    SDL_Surface* pixels = sprite.texture->Pixels();
    // The pitch is in bytes and may exceed the width times four, so the row is found with a byte
    // pointer and only then indexed as 32-bit pixels.
    const auto* row =
        static_cast<const uint8_t*>(pixels->pixels) + (sprite.position.y + y) * pixels->pitch;
    const uint32_t value = reinterpret_cast<const uint32_t*>(row)[sprite.position.x + x];
    Color32 c;
    SDL_GetRGBA(value, pixels->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Full alpha exactly. A pixel on a smoothed edge is neither Opaque nor Clear, so tests pick points
// well inside or outside a shape.
bool Opaque(const engine::Sprite& sprite, int x, int y) {
    return PixelOf(sprite, x, y).a == 255;
}

bool Clear(const engine::Sprite& sprite, int x, int y) {
    return PixelOf(sprite, x, y).a == 0;
}

// Adds nothing to Component; it is there because a routine needs a component to run on.
class Host : public engine::Component {};

// The request is taken by value, so the coroutine keeps its own, but the result is a reference:
// the caller's optional has to live until the routine ends.
template <typename T>
engine::Routine Await(engine::AssetRequest<T> request, std::optional<T>& result) {
    // The result is filled only after the wait, so a value in it is the sign that the request is
    // done. A failed load fills it too, with a null pointer or an empty optional inside.
    co_await request;
    result = request.Result();
}

// For tests that look at the arrow's shape and not its colour.
const engine::SvgRasterizer::Parameters White{{"color", "#ffffff"}};

}  // namespace

// Gives each test a store over the source tree's assets at scale 1. It is made before the test
// body runs, so it is the current store until a test makes another.
class AssetStoreTest : public EngineFixture {
protected:
    // Runs frames until the request is done; the number of frames it took.
    template <typename T>
    int FramesUntilDone(engine::AssetRequest<T> request, std::optional<T>& result) {
        Host& host = TestScene().AddRoot("Host").AddComponent<Host>();
        host.StartRoutine(Await(std::move(request), result));
        // The work happens on worker threads in real time, however fast the frames run.
        int frames = 0;
        // Running out of the 20 seconds is not reported here: the result just stays empty, so
        // callers have to check it.
        RealTimeFrames::RunUntil(
            [&] {
                Loop().RunFrame();
                ++frames;
            },
            [&] { return result.has_value(); }, std::chrono::seconds(20));
        return frames;
    }

    AssetStore store{AssetStore::DefaultRoot(), 1};
};

// A store scale and the side in pixels that the 64-pixel square should then have.
struct ScaleCase {
    float scale;
    int pixels;
};

TEST_F(AssetStoreTest, SpriteIsTheSvgSizeTimesTheScaleAndKeepsItsWorldSize) {
    // The square is 64 pixels at the reference height of 1280.
    const ScaleCase cases[] = {{1, 64}, {1.5f, 96}, {1080.f / 1280, 54}, {0.5f, 32}};
    // The scales are chosen to give whole pixels: 64 * 1.5 = 96, and 64 * 1080 / 1280 = 54, so no
    // rounding rule comes into play.
    for (const ScaleCase& c : cases) {
        AssetStore scaled(AssetStore::DefaultRoot(), c.scale);
        const auto sprite = scaled.LoadSprite("test/square");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->size, (engine::Vector2Int{c.pixels, c.pixels})) << c.scale;
        // The pixels per unit must grow with the scale: 64 / 100 at scale 1 and 96 / 150 at 1.5
        // both give 0.64 units, so a layout does not change with the screen's resolution.
        EXPECT_FLOAT_EQ(static_cast<float>(sprite->size.x) / sprite->pixelsPerUnit, 0.64f);
        EXPECT_EQ(sprite->name, "test/square");
        EXPECT_EQ(PixelOf(*sprite, c.pixels / 2, c.pixels / 2), (Color32{0x30, 0x80, 0xff}));
    }
}

TEST_F(AssetStoreTest, ManySpritesShareOneAtlasPage) {
    std::set<std::pair<int, int>> corners;
    // Two pictures are loaded ten times each, one of them with its extension written out. Twenty
    // different corners also show that loading a name again draws a new copy, and that a place is
    // not handed out again once its sprite is dropped.
    for (int i = 0; i < 20; ++i) {
        const auto sprite = store.LoadSprite(i % 2 ? "test/square" : "test/circle.svg");
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture, store.Atlas().Page(0));
        corners.insert({sprite->position.x, sprite->position.y});
    }
    EXPECT_EQ(store.Atlas().PageCount(), 1u);
    EXPECT_EQ(corners.size(), 20u) << "each picture has its own place on the page";
}

TEST_F(AssetStoreTest, HalfTransparentEdgeKeepsStraightAlpha) {
    // An opaque orange disc in a half-transparent orange ring.
    const auto circle = store.LoadSprite("test/circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(Near(PixelOf(*circle, 32, 32), {255, 128, 0, 255}));
    // 24 pixels right of the centre lies in the ring. Straight alpha leaves the colour at 255,
    // 128, 0 and puts the half in the alpha alone; premultiplied pixels would read about 128, 64,
    // 0 here.
    EXPECT_TRUE(Near(PixelOf(*circle, 32 + 24, 32), {255, 128, 0, 128}, 2));
    EXPECT_EQ(PixelOf(*circle, 1, 1).a, 0);
}

// A frame's number and the pixel where the arrow's tip should be in it.
struct TurnCase {
    int frame;
    int tipX, tipY;
};

TEST_F(AssetStoreTest, FrameSequenceTurnsTheArtBySteps) {
    engine::FrameSequence quarterTurns;
    quarterTurns.count = 4;
    quarterTurns.angleStep = 90;
    // Parameters are listed per frame, so four frames get four equal sets.
    quarterTurns.parameters.assign(4, White);
    const auto frames = store.LoadFrames("test/arrow", quarterTurns);
    ASSERT_EQ(frames.size(), 4u);

    // The arrow points up, then clockwise: right, down, left.
    const TurnCase cases[] = {{0, 32, 6}, {1, 58, 32}, {2, 32, 58}, {3, 6, 32}};
    // The tip starts 26 pixels above the centre at 32, 32. A quarter turn clockwise puts it 26 to
    // the right, at 58, 32, and the next ones at 32, 58 and 6, 32.
    for (const TurnCase& c : cases) {
        const engine::Sprite& frame = *frames[c.frame];
        EXPECT_EQ(frame.size, (engine::Vector2Int{64, 64}));
        EXPECT_EQ(frame.name, "test/arrow#" + std::to_string(c.frame));
        EXPECT_EQ(frame.texture, frames[0]->texture);
        // Every frame is probed at all four tip positions: its own must be filled and the other
        // three empty, which catches a turn the wrong way as well as a missing one.
        for (const TurnCase& other : cases) {
            const int x = other.tipX, y = other.tipY;
            const bool tip = other.frame == c.frame;
            EXPECT_EQ(Opaque(frame, x, y), tip) << "frame " << c.frame << " at " << x << "," << y;
            if (!tip) EXPECT_TRUE(Clear(frame, x, y)) << "frame " << c.frame;
        }
    }
}

TEST_F(AssetStoreTest, FrameSequenceShearsTheArtAndFillsPerFrameParameters) {
    engine::FrameSequence sheared;
    sheared.count = 2;
    // Up in the picture becomes up and to the right, half as much.
    sheared.yAxis = {0.5f, 1};
    sheared.parameters = {{{"color", "#ff0000"}}, {{"color", "#0000ff"}}};
    const auto frames = store.LoadFrames("test/arrow", sheared);
    ASSERT_EQ(frames.size(), 2u);
    // Ten units below the tip the head's middle has moved ten pixels right.
    EXPECT_TRUE(Opaque(*frames[0], 42, 12));
    // Row 12 is 20 pixels above the centre, so a shear of one half moves it 10 to the right and
    // the head's middle goes from 32 to 42. Column 30, beside the unsheared middle, is left empty.
    EXPECT_TRUE(Clear(*frames[0], 30, 12));
    EXPECT_EQ(PixelOf(*frames[0], 42, 12), (Color32{255, 0, 0}));
    EXPECT_EQ(PixelOf(*frames[1], 42, 12), (Color32{0, 0, 255}));
}

TEST_F(AssetStoreTest, FramesThatComeOutTheSameShareOnePlaceAndKeepTheirNames) {
    engine::FrameSequence blinking;
    blinking.count = 3;
    blinking.parameters = {{{"color", "#ff0000"}}, {{"color", "#0000ff"}}, {{"color", "#ff0000"}}};
    const auto frames = store.LoadFrames("test/arrow", blinking);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(PixelOf(*frames[0], 32, 12), (Color32{255, 0, 0}));
    EXPECT_EQ(PixelOf(*frames[1], 32, 12), (Color32{0, 0, 255}));
    EXPECT_EQ(PixelOf(*frames[2], 32, 12), (Color32{255, 0, 0}));
    // Sharing is about the pixels alone: frames 0 and 2 are red and have one place on the page,
    // yet stay separate sprites, as each has its own name.
    EXPECT_EQ(frames[2]->position, frames[0]->position);
    EXPECT_NE(frames[1]->position, frames[0]->position);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frames[i]->name, "test/arrow#" + std::to_string(i));
}

TEST_F(AssetStoreTest, AFrameDrawnAloneOrSmallerIsTheSameFrameOfTheSequence) {
    engine::FrameSequence blinking;
    blinking.count = 3;
    blinking.firstAngle = 10;
    blinking.angleStep = 30;
    blinking.parameters = {{{"color", "#ff0000"}}, {{"color", "#0000ff"}}, {{"color", "#ff0000"}}};
    // Only(k) makes a sequence of one frame, so the frame that was number k is asked for as number
    // 0 and must still get the parameters it had in the whole sequence.
    for (int k = 0; k < blinking.count; ++k)
        EXPECT_EQ(blinking.Only(k).FrameParameters(0), blinking.FrameParameters(k)) << k;
    // An index past either end gives an empty sequence and not a clamped frame; loading such a
    // sequence gives an empty list, as the last check of this test shows.
    EXPECT_EQ(blinking.Only(3).count, 0);
    EXPECT_EQ(blinking.Only(-1).count, 0);

    engine::FrameSequence straight = blinking;
    // With the angles at zero the arrow points up again, so the pixel at 32, 12 lies in its head.
    straight.angleStep = straight.firstAngle = 0;
    const auto alone = store.LoadFrames("test/arrow", straight.Only(1));
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(PixelOf(*alone[0], 32, 12), (Color32{0, 0, 255}));
    engine::FrameSequence half = straight.Only(1);
    half.scale = 0.5f;
    const auto small = store.LoadFrames("test/arrow", half);
    ASSERT_EQ(small.size(), 1u);
    // Half the pixels, the same size in the world.
    EXPECT_EQ(small[0]->size + small[0]->size, alone[0]->size);
    // Half the pixels with half the pixels per unit keep the world size: 32 / 50 equals 64 / 100.
    EXPECT_FLOAT_EQ(small[0]->pixelsPerUnit * 2, alone[0]->pixelsPerUnit);
    // The probe at 32, 12 moves to 16, 6 at half the scale.
    EXPECT_EQ(PixelOf(*small[0], 16, 6), (Color32{0, 0, 255}));
    EXPECT_TRUE(store.LoadFrames("test/arrow", straight.Only(3)).empty());
}

TEST_F(AssetStoreTest, DataAndSoundsLoadByName) {
    // The text comes back byte for byte, with the line break at its end.
    EXPECT_EQ(store.LoadData("test/record"), "{\"Name\": \"square\", \"Frames\": 3}\n");
    EXPECT_EQ(store.LoadData("test/record.json"), store.LoadData("test/record"));
    const auto clip = store.LoadClip("test/click");
    ASSERT_NE(clip, nullptr);
    // 80 frames at 8000 per second make a click of 10 milliseconds.
    EXPECT_EQ(clip->Frames(), 80u);
    EXPECT_EQ(clip->Frequency(), 8000);
}

TEST_F(AssetStoreTest, MissingOrBrokenAssetsFailCleanly) {
    const TemporaryDirectory folder;
    const std::filesystem::path& root = folder.Path();
    // Well-formed, but with neither a width and height nor a view box to take a size from.
    std::ofstream(root / "nosize.svg") << "<svg xmlns='http://www.w3.org/2000/svg'></svg>";
    std::ofstream(root / "garbage.svg") << "not an svg at all";
    // A folder with a data file's name: the path exists, but it cannot be read as a file.
    std::filesystem::create_directories(root / "folder.json");
    AssetStore broken(root, 1);

    engine::LogCapture log;
    for (const char* name : {"missing", "nosize", "garbage", "../test/square", "/etc/hosts", ""})
        EXPECT_EQ(broken.LoadSprite(name), nullptr) << name;
    EXPECT_TRUE(broken.LoadFrames("missing", {}).empty());
    engine::FrameSequence many;
    many.count = 3;
    EXPECT_TRUE(broken.LoadFrames("garbage", many).empty());
    EXPECT_EQ(broken.LoadData("missing"), std::nullopt);
    EXPECT_EQ(broken.LoadData("folder"), std::nullopt);
    EXPECT_EQ(broken.LoadClip("missing"), nullptr);
    // A failed load must not take up atlas space, so no page has been made by now.
    EXPECT_EQ(broken.Atlas().PageCount(), 0u);
    EXPECT_EQ(log.Count("Cannot read asset"), 4);
    // The file without a size, the garbage file, and the garbage file again as a sequence. The
    // sequence has three frames but is reported once.
    EXPECT_EQ(log.Count("Cannot draw"), 3);
    // The path that climbs out of the root, the absolute path and the empty name are refused as
    // names, before any file is looked for.
    EXPECT_EQ(log.Count("Not an asset name"), 3);
}

TEST_F(AssetStoreTest, AsyncLoadsCompleteInALaterFrame) {
    std::optional<AssetStore::SpritePointer> sprite;
    EXPECT_GE(FramesUntilDone(store.LoadSpriteAsync("test/circle"), sprite), 1);
    // Two questions in one: whether the request finished in time, and whether it brought a sprite.
    ASSERT_TRUE(sprite && *sprite);
    EXPECT_EQ((*sprite)->size, (engine::Vector2Int{64, 64}));

    engine::FrameSequence turns;
    turns.count = 8;
    turns.angleStep = 45;
    turns.parameters.assign(8, White);
    std::optional<AssetStore::Frames> frames;
    EXPECT_GE(FramesUntilDone(store.LoadFramesAsync("test/arrow", turns), frames), 1);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->size(), 8u);
    // The frames come on a page of their own, made on the worker to the size they fill.
    ASSERT_EQ(store.Atlas().PageCount(), 2u);
    for (const auto& frame : *frames)
        EXPECT_EQ(frame->texture, store.Atlas().Page(1));
    // The limit is 33,800 pixels, what eight frames of 64 by 64 need with one spare row and column
    // each. A page of a fixed large size would exceed it.
    EXPECT_LT(store.Atlas().Page(1)->Width() * store.Atlas().Page(1)->Height(), 8 * 65 * 65);

    std::optional<AssetStore::SpritePointer> missing;
    EXPECT_GE(FramesUntilDone(store.LoadSpriteAsync("test/missing"), missing), 1);
    ASSERT_TRUE(missing);
    // A missing asset still completes its request, with a null sprite, so a routine waiting for it
    // goes on and does not hang.
    EXPECT_EQ(*missing, nullptr);

    // The outer optional tells whether the request finished, the inner one whether the file could
    // be read.
    std::optional<std::optional<std::string>> data;
    FramesUntilDone(store.LoadDataAsync("test/record"), data);
    EXPECT_EQ(data, store.LoadData("test/record"));
}

TEST_F(AssetStoreTest, DefaultRootIsTheSourceTreeUnlessTheEnvironmentNamesAnother) {
    // The test needs the variable unset at the start: otherwise the check of the source tree would
    // look elsewhere, and the unset at the end would lose the value that was there.
    ASSERT_EQ(std::getenv("VESTRIK_ASSETS"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(AssetStore::DefaultRoot() / "test" / "square.svg"));
    ::setenv("VESTRIK_ASSETS", "/somewhere/else", 1);
    // The variable is read at each call, not once at the start. This is an EXPECT because an
    // ASSERT that failed would return before the variable is unset, and later tests in the process
    // would look for assets in the wrong place.
    EXPECT_EQ(AssetStore::DefaultRoot(), "/somewhere/else");
    ::unsetenv("VESTRIK_ASSETS");
}

TEST_F(AssetStoreTest, CurrentIsTheStoreMadeLast) {
    EXPECT_EQ(&AssetStore::Current(), &store);
    {
        // The inner block ends this store's life before the last check, which needs the newest
        // store to be gone.
        AssetStore other(AssetStore::DefaultRoot(), 2);
        EXPECT_EQ(&AssetStore::Current(), &other);
    }
    // With the last one gone, a store with the defaults steps in.
    EXPECT_EQ(AssetStore::Current().Scale(), AssetStore::ScreenScale());
}

// Drawn on the headless renderer, the rasterized pixels blend as straight alpha.
class AssetDrawingTest : public RenderFixture {
protected:
    // The renderer belongs to the base class, so it is ready before this store is made.
    AssetStore store{AssetStore::DefaultRoot(), 1};
};

TEST_F(AssetDrawingTest, HalfTransparentEdgeBlendsOverTheBackground) {
    auto& sprite = AddSprite(store.LoadSprite("test/circle"));
    // 64 pixels at 100 per unit, drawn ten times larger: one picture pixel per screen pixel.
    sprite.GetTransform().SetLocalScale({10, 10, 1});
    // DrawAndRead has to come first: the two reads after it look at the picture it drew.
    EXPECT_TRUE(Near(DrawAndRead(50, 50), {255, 128, 0}));
    // Half of 255, 128, 0 over black is 128, 64, 0. If the blend took the pixels as premultiplied,
    // the ring would come out as bright as the disc.
    EXPECT_TRUE(Near(renderer.ReadPixel(50 + 24, 50), {128, 64, 0}, 2));
    // The picture reaches 32 pixels from its centre, so 34 is just outside it and shows the
    // background.
    EXPECT_EQ(renderer.ReadPixel(50 + 34, 50), Black);
}

// Stores that keep their drawn art in one cache folder, as the game's starts do.
class ArtCacheTest : public AssetStoreTest {
protected:
    // The base's store gets the folder in the body, since the folder is a member of this class and
    // exists only once the members are made.
    ArtCacheTest() { store.SetCacheFolder(cache.Path()); }

    // Red, blue and red again, drawn by a store of their own.
    AssetStore::Frames LoadBlinking(const std::string& secondColour = "#0000ff") {
        // A new store has nothing in memory, so what it does not draw must come from the folder.
        // It ends on return, and callers rely on its entry being on disk by then; the sprites it
        // returned can still be read afterwards.
        AssetStore fresh(AssetStore::DefaultRoot(), 1);
        fresh.SetCacheFolder(cache.Path());
        engine::FrameSequence blinking;
        blinking.count = 3;
        blinking.parameters = {
            {{"color", "#ff0000"}}, {{"color", secondColour}}, {{"color", "#ff0000"}}};
        return fresh.LoadFrames("test/arrow", blinking);
    }
    static void ExpectBlinking(const AssetStore::Frames& frames) {
        // The ASSERT leaves just this function, so a calling test runs on after a wrong count.
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(PixelOf(*frames[0], 32, 12), (Color32{255, 0, 0}));
        EXPECT_EQ(PixelOf(*frames[1], 32, 12), (Color32{0, 0, 255}));
        EXPECT_EQ(PixelOf(*frames[2], 32, 12), (Color32{255, 0, 0}));
    }
    // The entries in the folder, by their keys.
    std::vector<engine::ArtCache::Key> Keys() const {
        std::vector<engine::ArtCache::Key> keys;
        // A name begins with 32 hexadecimal digits, 16 for each half of the key. Other names would
        // give wrong keys or make stoull throw, so this is called while the folder holds nothing
        // but entries. The keys come in the order of the names, not of their age.
        for (const std::string& name : cache.FileNames()) {
            engine::ArtCache::Key key;
            key.a = std::stoull(name.substr(0, 16), nullptr, 16);
            key.b = std::stoull(name.substr(16, 16), nullptr, 16);
            keys.push_back(key);
        }
        return keys;
    }

    TemporaryDirectory cache;
};

TEST_F(ArtCacheTest, ALaterLoadReadsTheDrawnArtInsteadOfDrawingIt) {
    ExpectBlinking(LoadBlinking());
    const auto keys = Keys();
    ASSERT_EQ(keys.size(), 1u);
    // The cached pixels are painted green: a load that shows green read them.
    const engine::ArtCache folder(cache.Path());
    auto entry = folder.Read(keys[0]);
    ASSERT_TRUE(entry);
    // Opaque green has the same value whether red or blue is in the lowest byte, so the fill fits
    // either channel order.
    for (const auto& page : entry->apart.pages)
        SDL_FillRect(page->Pixels(), nullptr, 0xFF00FF00);
    // Written through the cache itself, the repainted entry is a valid one and is accepted;
    // changing the file's bytes directly would make it a damaged one.
    folder.Write(keys[0], *entry);
    const auto frames = LoadBlinking();
    ASSERT_EQ(frames.size(), 3u);
    // Frame 1 was asked for in blue, so green can only have come from the folder.
    EXPECT_EQ(PixelOf(*frames[1], 32, 12), (Color32{0, 255, 0}));
    EXPECT_EQ(frames[2]->position, frames[0]->position) << "frames that are alike still share";

    // Other sources or another scale are other entries.
    LoadBlinking("#00ff00");
    AssetStore larger(AssetStore::DefaultRoot(), 2);
    larger.SetCacheFolder(cache.Path());
    ASSERT_TRUE(larger.LoadSprite("test/circle"));
    ASSERT_TRUE(store.LoadSprite("test/circle"));
    // Both stores are still alive and may have writes under way, so these are waited for before
    // the files are counted.
    larger.FinishCacheWrites();
    store.FinishCacheWrites();
    // The blue sequence, the green one, and the circle at scale 2 and at scale 1.
    EXPECT_EQ(Keys().size(), 4u);
    EXPECT_EQ(PixelOf(*store.LoadSprite("test/circle"), 32, 32), (Color32{255, 128, 0}));
}

// One way to spoil an entry's file, with the name shown in the trace when the case fails.
struct DamageCase {
    const char* name;
    // Changes the entry's bytes; the other entry's bytes are at hand.
    std::function<void(std::string& bytes, const std::string& other)> damage;
};

TEST_F(ArtCacheTest, FramesDrawnAloneKeepEntriesOfTheirOwn) {
    engine::FrameSequence blinking;
    blinking.count = 3;
    blinking.parameters = {{{"color", "#ff0000"}}, {{"color", "#0000ff"}}, {{"color", "#ff0000"}}};
    ASSERT_EQ(store.LoadFrames("test/arrow", blinking.Only(0)).size(), 1u);
    AssetStore fresh(AssetStore::DefaultRoot(), 1);
    fresh.SetCacheFolder(cache.Path());
    const auto second = fresh.LoadFrames("test/arrow", blinking.Only(1));
    ASSERT_EQ(second.size(), 1u);
    // The folder was first given frame 0 alone, in red. If the key left out which frame was
    // picked, this load would find that entry and show red.
    EXPECT_EQ(PixelOf(*second[0], 32, 12), (Color32{0, 0, 255}));
}

TEST_F(ArtCacheTest, ADamagedOrStaleEntryIsDrawnAgainNeverShown) {
    // The flipped bits keep the length, so it takes a check of the contents to notice them. The
    // other key's entry is whole in itself and is wrong only under this name, so an entry has to
    // tell which key it belongs to.
    const DamageCase cases[] = {
        {"a flipped bit in the pixels", [](std::string& b, const auto&) { b[b.size() - 40] ^= 4; }},
        {"a flipped bit in the sprites", [](std::string& b, const auto&) { b[90] ^= 1; }},
        {"cut short", [](std::string& b, const auto&) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b, const auto&) { b.clear(); }},
        {"another key's entry", [](std::string& b, const std::string& other) { b = other; }},
        {"an older rasterizer's", [](std::string& b, const auto&) { b[8] ^= 0x7F; }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder; entries left by the case before would upset the
        // count of two and the choice of keys below.
        for (const std::string& name : cache.FileNames())
            std::filesystem::remove(cache.Path() / name);
        LoadBlinking();
        // Listed while the folder holds one entry, which is how the blue sequence's key is known
        // once a second entry is there.
        const auto blinking = Keys();
        LoadBlinking("#00ff00");
        const auto keys = Keys();
        ASSERT_EQ(keys.size(), 2u);
        const engine::ArtCache folder(cache.Path());
        // The names decide the order of the keys, so the green entry can be first or second and is
        // found by comparison.
        const auto other = keys[0] == blinking[0] ? keys[1] : keys[0];
        const auto file = folder.File(blinking[0]);
        std::string bytes = TemporaryDirectory::ReadBytes(file);
        c.damage(bytes, TemporaryDirectory::ReadBytes(folder.File(other)));
        // The stream is a temporary, closed at the end of the statement, so the damaged bytes are
        // in the file before the next load opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        engine::LogCapture log;
        ExpectBlinking(LoadBlinking());
        // Exactly one report: the entry is refused once, and the art is then drawn without a
        // second attempt to read it.
        EXPECT_EQ(log.Count("damaged cached art"), 1);
        EXPECT_TRUE(folder.Read(blinking[0])) << "drawn again, the entry is whole again";
    }
}

TEST_F(ArtCacheTest, ARunSweepsTheEntriesNoLoadAskedForAndNothingElse) {
    // An entry of art that has changed since, and one of art still in use, both last used
    // long ago; a recent entry no load asks for, perhaps of a run beside this one.
    LoadBlinking("#00ff00");
    // Taken before the second load, while the green sequence's entry is alone in the folder.
    const auto changed = Keys();
    LoadBlinking();
    auto keys = Keys();
    ASSERT_EQ(keys.size(), 2u);
    const auto inUse = keys[0] == changed[0] ? keys[1] : keys[0];
    const engine::ArtCache folder(cache.Path());
    // A name of the right form that belongs to no art loaded here, so nothing but its age can save
    // it from the sweep.
    const std::filesystem::path recent = cache.Path() / (std::string(32, 'e') + ".art");
    std::filesystem::copy_file(folder.File(changed[0]), recent);

    // Old files the cache did not write, or that only look like its own, and a half-written
    // entry left by a run that stopped.
    const auto name = [](char digit) { return std::string(32, digit) + ".art"; };
    const TemporaryDirectory outside;
    const std::filesystem::path target = outside.Path() / name('a');
    TemporaryDirectory::WriteBytes(target, "not ours");
    // The link and the folder below have the names of entries but are not plain files. The sweep
    // has to leave them, what the link points to and what the folder holds.
    std::filesystem::create_symlink(target, cache.Path() / name('a'));
    std::filesystem::create_directory(cache.Path() / name('b'));
    TemporaryDirectory::WriteBytes(cache.Path() / name('b') / name('c'), "inside a folder");
    // Near misses of an entry's name: another ending, extra characters in front, 31 digits in
    // place of 32, and a temporary name with a letter where the half-written one below has a
    // number.
    const std::vector<std::string> foreign = {"notes.txt", name('d') + ".bak", "ABCDEF" + name('d'),
                                              name('d').substr(1), name('d') + ".1.x.tmp"};
    for (const std::string& file : foreign)
        TemporaryDirectory::WriteBytes(cache.Path() / file, "not ours");
    const std::string halfWritten = name('f') + ".123.4.tmp";
    TemporaryDirectory::WriteBytes(cache.Path() / halfWritten, "cut short");

    // One hour past the limit, so that the age is clearly over it and not just at it.
    const auto longAgo = std::filesystem::file_time_type::clock::now() -
                         engine::ArtCache::UnusedFor - std::chrono::hours(1);
    // Ageing comes after all the files are made, because writing a file would set its time to now
    // again.
    for (const std::string& file : cache.FileNames()) {
        if (cache.Path() / file != recent)
            std::filesystem::last_write_time(cache.Path() / file, longAgo);
    }
    std::filesystem::last_write_time(target, longAgo);

    // A run that draws the art in use, then leaves the folder.
    ExpectBlinking(LoadBlinking());

    // Two names are left out on purpose, the changed art's entry and the half-written file: these
    // are what the sweep should remove. Comparing whole sets catches a file too many as well as
    // one too few.
    std::set<std::string> expected(foreign.begin(), foreign.end());
    expected.insert(
        {folder.File(inUse).filename().string(), recent.filename().string(), name('a'), name('b')});
    EXPECT_EQ(cache.FileNames(), expected);
    EXPECT_EQ(TemporaryDirectory::ReadBytes(target), "not ours");
    EXPECT_TRUE(std::filesystem::exists(cache.Path() / name('b') / name('c')));
    EXPECT_GT(std::filesystem::last_write_time(folder.File(inUse)), longAgo)
        << "an entry read is marked as used now, for the sweeps of later runs";
}
