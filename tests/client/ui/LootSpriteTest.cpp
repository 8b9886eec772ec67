/*
 * Follows pictures from a resource path to the renderers of a node. A test makes a node with the
 * renderers it wants and a LootSprite, sets a path, then runs frames until the picture, loaded on
 * a worker thread, is delivered. The fixture collects deliveries from the recorded sprites in one
 * list, so the number of entries tells when loads are over and whether one came too many. Sprites
 * of the same path share one data object through the cache, which is why several tests compare
 * pointers.
 */
#include "client/ui/LootSprite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "brask/animation/AnimatedSprite.h"
#include "client/assets/ResourcesCache.h"
#include "client/data/DataBase.h"
#include "client/ui/TokenLootData.h"
#include "engine/assets/AssetStore.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/client/assets/ArtFolder.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/client/TestStorage.h"

// Pictures by resource path from an assets folder of the test's own, through the resources
// cache: token pictures by id, other art by its name, frame strips by their sidecar.
class LootSpriteTest : public EngineFixture {
protected:
    LootSpriteTest() {
        // The pictures differ in width, 32, 16 and 8, so a test can tell from the size alone which
        // one it was given.
        folder.Write("art/tokens/NRT_Test.svg", ArtFolder::Square(32, "#ff0000"));
        folder.Write("art/dialogs/Frame.svg", ArtFolder::Square(16, "#00ff00"));
        folder.Write("art/tokens/ORB_Test.svg", ArtFolder::Square(8, "#0000ff"));
        // This sidecar is what makes ORB_Test a strip: its data holds five icons, where a drawing
        // without one has a single icon.
        folder.Write("art/tokens/ORB_Test.frames.json", R"({"count": 5})");
        store.emplace(folder.Root(), 1);
    }

    template <typename... Renderers>
    LootSprite& Make() {
        // The renderers are added in the order of the template arguments and before the
        // LootSprite, which therefore finds them in place when it is added.
        engine::Node& node = TestScene().AddRoot("Loot");
        (node.AddComponent<Renderers>(), ...);
        return node.AddComponent<LootSprite>();
    }

    // Every delivery the sprite announced.
    void Record(LootSprite& sprite) {
        // The subscription is kept in the fixture because deliveries come frames after this call
        // has returned.
        _subscriptions.push_back(sprite.DataLoaded.Subscribe(
            [this](LootSprite::LootDataPointer data) { delivered.push_back(std::move(data)); }));
    }

    // Pictures load on worker threads in real time, however fast the frames run.
    void RunUntilDelivered(size_t count) {
        // A failed assertion in here leaves this helper but not the test that called it, so tests
        // check the count or the data again before they use them.
        ASSERT_TRUE(RealTimeFrames::RunUntil(
            Loop(), [&] { return delivered.size() >= count; }, std::chrono::seconds(20)));
        // The wait ends at the first moment the count is reached. The extra frames give an
        // unwanted further delivery the chance to turn up, so that a check for an exact count
        // means something.
        Loop().RunFrames(3);
    }

    TestStorage storage;
    ArtFolder folder;
    // Optional because it is made in the constructor's body, once the folder has its files.
    // Declared after the folder, it is destroyed before it.
    std::optional<engine::AssetStore> store;
    engine::LogCapture log;
    std::vector<LootSprite::LootDataPointer> delivered;

private:
    // Declared after the list of deliveries and so destroyed before it: no handler outlives the
    // list it writes to.
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(LootSpriteTest, AnImageIsClearUntilItsPictureComesAndThePathLoadsOnce) {
    LootSprite& sprite = Make<engine::Image>();
    EXPECT_EQ(sprite.Image()->Color().a, 0);
    Record(sprite);
    sprite.SetResourcePath("NRT_Test");
    // The same path a second time, while the first load still runs, must not start another: one
    // delivery is expected below, not two.
    sprite.SetResourcePath("NRT_Test");
    EXPECT_EQ(sprite.Image()->Color().a, 0);
    RunUntilDelivered(1);
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_NE(sprite.LootData(), nullptr);
    EXPECT_EQ(delivered[0], sprite.LootData());
    ASSERT_EQ(sprite.LootData()->Icon.size(), 1u);
    EXPECT_EQ(sprite.Image()->Sprite(), sprite.LootData()->Icon[0]);
    EXPECT_EQ(sprite.Image()->Sprite()->size.x, 32);
    EXPECT_EQ(sprite.Image()->Color(), (engine::Color{1, 1, 1, 1}));

    // A second sprite of the same path gets the same picture at once.
    LootSprite& again = Make<engine::Image>();
    again.SetResourcePath("NRT_Test");
    // No frame has run since the path was set, so the data can't come from a new load; it is the
    // very object the first sprite holds.
    EXPECT_EQ(again.LootData(), sprite.LootData());
}

TEST_F(LootSpriteTest, EachRendererShowsThePictureItCan) {
    LootSprite& animated = Make<engine::Image, brask::AnimatedSprite>();
    LootSprite& world = Make<engine::SpriteRenderer>();
    // Held still, so that the first frame stays on show.
    animated.AnimatedSprite()->SetPaused(true);
    Record(animated);
    Record(world);
    animated.SetResourcePath("ORB_Test");
    // A bare name such as ORB_Test is found in the tokens folder, while a path with folders is
    // taken from the assets root. Neither carries the file's extension.
    world.SetResourcePath("art/dialogs/Frame");
    RunUntilDelivered(2);
    // All the frames of the strip, the first on show.
    ASSERT_EQ(animated.AnimatedSprite()->Frames().size(), 5u);
    EXPECT_EQ(animated.AnimatedSprite()->Frames(), animated.LootData()->Icon);
    EXPECT_EQ(animated.Image()->Sprite(), animated.LootData()->Icon[0]);
    EXPECT_EQ(animated.Image()->Color().a, 1);
    ASSERT_NE(world.SpriteRenderer()->Sprite(), nullptr);
    EXPECT_EQ(world.SpriteRenderer()->Sprite()->size.x, 16);

    // Null data takes the picture off whatever renderer the node has: the animation loses its
    // frames, the image its sprite and its opacity, the world renderer its sprite.
    animated.SetLootData(nullptr);
    world.SetLootData(nullptr);
    EXPECT_TRUE(animated.AnimatedSprite()->Frames().empty());
    EXPECT_EQ(animated.Image()->Sprite(), nullptr);
    EXPECT_EQ(animated.Image()->Color().a, 0);
    EXPECT_EQ(world.SpriteRenderer()->Sprite(), nullptr);
}

TEST_F(LootSpriteTest, APictureThatArrivesAfterThePathChangedIsDropped) {
    LootSprite& sprite = Make<engine::Image>();
    Record(sprite);
    sprite.SetResourcePath("ORB_Test");
    // No frame runs between the two calls, so the first load can't have been delivered yet when
    // the path changes.
    sprite.SetResourcePath("NRT_Test");
    // Another sprite of the first path waits for the same load: once it has its picture, the
    // first path's load is over.
    LootSprite& probe = Make<engine::Image>();
    Record(probe);
    probe.SetResourcePath("ORB_Test");
    RunUntilDelivered(2);
    // One delivery for each sprite. Had the dropped ORB_Test picture reached the first sprite too,
    // there would be three.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(probe.LootData()->Icon.size(), 5u);
    ASSERT_NE(sprite.LootData(), nullptr);
    // One icon, 32 wide, is NRT_Test; the strip would have given five icons of width 8.
    EXPECT_EQ(sprite.LootData()->Icon.size(), 1u);
    EXPECT_EQ(sprite.Image()->Sprite()->size.x, 32);
}

TEST_F(LootSpriteTest, AMissingPictureIsDeliveredAsNoneAndLeavesTheImageClear) {
    LootSprite& sprite = Make<engine::Image>();
    Record(sprite);
    sprite.SetResourcePath("NRT_Gone");
    RunUntilDelivered(1);
    // A failed load is announced like a good one, with null for data, so whoever waits for the
    // delivery is not left waiting.
    EXPECT_EQ(delivered[0], nullptr);
    EXPECT_EQ(sprite.LootData(), nullptr);
    EXPECT_EQ(sprite.Image()->Color().a, 0);
    EXPECT_EQ(log.Count("Cannot load load data: NRT_Gone"), 1);
}

TEST_F(LootSpriteTest, PicturesCarryTheNameKeyOfWhatTheyShowAndATokensIsATokenRecord) {
    folder.Write("art/tokens/NRT_Plain.svg", ArtFolder::Square(8, "#ffffff"));
    folder.Write("art/lobby/PRD_Coins1.svg", ArtFolder::Square(8, "#ffffff"));
    Ldb ldb;
    LdbToken named;
    named.Id = "NRT_Test";
    named.Ability = Ability::Viking;
    LdbToken plain;
    plain.Id = "NRT_Plain";
    ldb.Tokens = {named, plain};
    // The records are in place before a path is set, because a token's name key depends on its
    // record: with an ability it is the ability's name, as Viking_name, and without one it is the
    // id after its prefix, as Plain.
    DataBase::SetLdb(std::move(ldb));

    struct Case {
        const char* path;
        std::string nameKey;
        bool token;
    };
    // The last two have no token record. PRD_Coins1 still gets a name key, Coins1, from its own
    // name, while a path with folders gets an empty one.
    const std::vector<Case> cases{
        {"NRT_Test", "Viking_name", true},
        {"NRT_Plain", "Plain", true},
        {"PRD_Coins1", "Coins1", false},
        {"art/dialogs/Frame", "", false},
    };
    std::vector<LootSprite*> sprites;
    for (const Case& c : cases) {
        LootSprite& sprite = Make<engine::Image>();
        Record(sprite);
        sprite.SetResourcePath(c.path);
        sprites.push_back(&sprite);
    }
    RunUntilDelivered(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        const auto& data = sprites[i]->LootData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->NameKey, cases[i].nameKey);
        // The cast gives null for plain data, so the token flag of the case tells whether the data
        // is a token record; the sound is compared just for those that are.
        const auto* token = dynamic_cast<const TokenLootData*>(data.get());
        EXPECT_EQ(token != nullptr, cases[i].token);
        if (token) EXPECT_EQ(token->AudioClip, SoundKey::DropUnit);
    }
}

TEST_F(LootSpriteTest, AReleasedPictureGoesOnceNothingHoldsItAndComesBackWhenRestored) {
    LootSprite& sprite = Make<engine::Image>();
    LootSprite& other = Make<engine::Image>();
    // Waits on a condition of the sprites themselves, since no deliveries are recorded in this
    // test.
    const auto until = [this](const std::function<bool()>& done) {
        return RealTimeFrames::RunUntil(Loop(), done, std::chrono::seconds(20));
    };
    sprite.SetResourcePath("NRT_Test");
    other.SetResourcePath("art/dialogs/Frame");
    ASSERT_TRUE(until([&] { return sprite.LootData() && other.LootData(); }));
    // Its atlas page lives as long as the picture does.
    const std::weak_ptr<engine::Texture> page = sprite.LootData()->Icon[0]->texture;
    // This strong pointer is what keeps the second picture in memory while both sprites have let
    // go of theirs.
    const LootSprite::LootDataPointer kept = other.LootData();

    sprite.ReleasePicture();
    other.ReleasePicture();
    EXPECT_EQ(sprite.LootData(), nullptr);
    EXPECT_EQ(sprite.Image()->Sprite(), nullptr);
    EXPECT_EQ(sprite.Image()->Color().a, 0);
    EXPECT_EQ(sprite.ResourcePath(), "NRT_Test");
    // Drops what nothing but the cache holds: the first picture goes, and its page with it, while
    // the second stays because of the pointer kept above.
    ResourcesCache::ForgetUnused();
    EXPECT_TRUE(page.expired());

    // Still held elsewhere, a picture comes back at once; one that went is loaded again.
    other.RestorePicture();
    EXPECT_EQ(other.LootData(), kept);
    // The path survived the release, so the sprite knows what to load; this time it takes frames
    // until the picture is back.
    sprite.RestorePicture();
    ASSERT_TRUE(until([&] { return sprite.LootData() != nullptr; }));
    EXPECT_EQ(sprite.Image()->Sprite(), sprite.LootData()->Icon[0]);
    EXPECT_EQ(sprite.Image()->Color().a, 1);

    // Released again while it loads, it stays empty; setting its path again takes it.
    sprite.ReleasePicture();
    // With the picture forgotten, the restore that follows has to start a real load, which the
    // second release then catches halfway.
    ResourcesCache::ForgetUnused();
    sprite.RestorePicture();
    sprite.ReleasePicture();
    // Asks for the same path, so its picture arriving shows that the load the first sprite gave up
    // on is over.
    LootSprite& probe = Make<engine::Image>();
    probe.SetResourcePath("NRT_Test");
    ASSERT_TRUE(until([&] { return probe.LootData() != nullptr; }));
    Loop().RunFrames(3);
    EXPECT_EQ(sprite.LootData(), nullptr);
    // The path is the one the sprite has already, yet setting it must not be skipped: after a
    // release it takes the picture, here at once from the cache.
    sprite.SetResourcePath("NRT_Test");
    EXPECT_EQ(sprite.LootData(), probe.LootData());
}

TEST_F(LootSpriteTest, APathMayAskForOneFrameOfAStripOrASmallerDrawing) {
    struct Case {
        const char* path;
        size_t frames;
        int width;
    };
    const std::vector<Case> cases{
        {"ORB_Test", 5, 8},      {"ORB_Test#3", 1, 8},  {"ORB_Test#2@0.5", 1, 4},
        {"NRT_Test@0.25", 1, 8}, {"NRT_Test#0", 1, 32},
    };
    std::vector<LootSprite*> sprites;
    for (const Case& c : cases) {
        LootSprite& sprite = Make<engine::Image, brask::AnimatedSprite>();
        Record(sprite);
        sprite.SetResourcePath(c.path);
        sprites.push_back(&sprite);
    }
    LootSprite& outside = Make<engine::Image>();
    Record(outside);
    outside.SetResourcePath("ORB_Test#5");
    // One more than the cases, since the frame outside the strip is delivered too, as null.
    RunUntilDelivered(cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        const auto& data = sprites[i]->LootData();
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->Icon.size(), cases[i].frames);
        EXPECT_EQ(data->Icon[0]->size.x, cases[i].width);
        // The same size in the world whatever it was drawn at.
        EXPECT_FLOAT_EQ(static_cast<float>(data->Icon[0]->size.x) / data->Icon[0]->pixelsPerUnit,
                        (cases[i].path[0] == 'N' ? 32.f : 8.f) / 100);
    }
    // The strip has five frames: there is no sixth to show.
    EXPECT_EQ(outside.LootData(), nullptr);
    EXPECT_EQ(log.Count("Cannot load load data: ORB_Test#5"), 1);
}
