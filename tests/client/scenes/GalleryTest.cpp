/*
 * Loads the gallery scene over an assets folder and checks its rows, scrolling, animations and
 * page offsets through the node tree. Open creates the asset store, loads the scene, runs a few
 * frames and finds the scroll component that the later checks use. One fixture writes a small
 * made-up art folder first; the last test opens the default art and saves each page as a picture.
 * Rows are looked up by node name, and heights are compared in canvas units so that they can be
 * set against scroll offsets.
 */
#include "client/scenes/GalleryScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "client/scenes/GalleryScroll.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/client/assets/ArtFolder.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Searches depth first, the node itself included, and returns the first match or null. Inactive
// nodes are found too, which the tests need for rows out of view. Where a name repeats, as
// "Heading" does, the earliest in the tree wins.
engine::Node* Find(engine::Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (engine::Node* found = Find(*node.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

// The gallery on a 720 × 1280 screen, drawn headless, of the art in an assets folder.
class GalleryTest : public EngineFixture {
protected:
    void Open(const fs::path& root) {
        // The store has to exist before the scene loads, since the scene builds its rows from the
        // art.
        store.emplace(root, 1);
        GalleryScene::Register();
        engine::SceneManager::Load(GalleryScene::Name);
        Loop().RunFrames(3);
        scroll = engine::SceneManager::FindObjectOfType<GalleryScroll>();
        ASSERT_NE(scroll, nullptr);
    }

    engine::Node& Canvas() { return *engine::SceneManager::Find("Canvas"); }
    // The node's height over the canvas's bottom, in canvas units.
    float Height(const engine::Node& node) {
        const engine::Transform& canvas = Canvas().GetTransform();
        // Positions are in world space, so the gap is divided by the canvas's scale: at a scale of
        // 0.01, a gap of 0.2 gives 20 canvas units.
        return (node.GetTransform().Position().y - canvas.Position().y) / canvas.LossyScale().y;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        // Passing true takes in inactive children, so the texts of rows scrolled out of view are
        // listed as well.
        for (const engine::Text* text : Canvas().GetComponentsInChildren<engine::Text>(true))
            texts.push_back(text->GetText());
        return texts;
    }

    bool Shows(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    engine::Renderer renderer{engine::Renderer::Output::Headless, {720, 1280}};
    engine::InputSystem input;
    // Built from input, so it must be declared after it.
    engine::SyntheticInput pointer{input};
    std::optional<engine::AssetStore> store;
    // Owned by the scene; null until Open has found it.
    GalleryScroll* scroll = nullptr;
    engine::LogCapture log;
};

// A sprite, a frame strip long enough to scroll, a broken picture and an animated assembly.
class GalleryOfFixtureTest : public GalleryTest {
protected:
    GalleryOfFixtureTest() {
        // The files must all be written before Open at the end of this constructor. Gone is listed
        // but gets no SVG, which gives the page its missing picture.
        folder.Write("art/a/catalogue.json", R"([
            {"name": "art/a/Square", "kind": "sprite", "size": [64, 64]},
            {"name": "art/a/Strip", "kind": "frames", "size": [64, 64]},
            {"name": "art/a/Gone", "kind": "sprite", "size": [64, 64]}
        ])");
        folder.Write("art/a/Square.svg", ArtFolder::Square(64, "#ffffff"));
        folder.Write("art/a/Strip.svg", ArtFolder::Square(64, "#ff8000"));
        folder.Write("art/a/Strip.frames.json", R"({"count": 200})");
        folder.Write("art/b/catalogue.json", R"([
            {"name": "art/b/Box_base", "kind": "parts", "size": [64, 64]},
            {"name": "art/b/Box_lid", "kind": "parts", "size": [64, 16]}
        ])");
        folder.Write("art/b/Box_base.svg", ArtFolder::Square(64, "#8080ff"));
        folder.Write("art/b/Box_lid.svg", ArtFolder::Square(16, "#ffff00"));
        // The animation has no catalogue entry, yet a row is expected for it. Its track paths,
        // base and lid, are the endings of the part names Box_base and Box_lid. The lid rises from
        // 0.4 to 0.8 over the clip's one second.
        folder.Write("art/b/Box_open.anim.json", R"({"name": "Box_open", "length": 1, "tracks": [
            {"path": "base", "property": "ScaleX", "keys": [{"time": 0, "value": 1}]},
            {"path": "lid", "property": "PositionY", "keys": [{"time": 0, "value": 0.4},
                                                             {"time": 1, "value": 0.8}]}]})");
        Open(folder.Root());
    }

    ArtFolder folder;
};

TEST_F(GalleryOfFixtureTest, ShowsEveryPieceUnderItsNameInItsFolder) {
    // Pieces are shown without their folder, so art/a/Square reads "Square" below the heading
    // "art/a". The missing picture gives two texts: its name and the message.
    for (const char* text : {"art/a", "Square", "Strip  ×200", "Gone", "art/a/Gone.svg is missing",
                             "art/b", "Box_base", "Box_lid", "Box_open  (animation)"})
        EXPECT_TRUE(Shows(text)) << text;

    engine::Node* strip = Find(Canvas(), "Strip  ×200");
    ASSERT_NE(strip, nullptr);
    // Frames count from zero, so a strip of 200 ends at Frame 199.
    ASSERT_NE(Find(*strip, "Frame 199"), nullptr);
    EXPECT_EQ(Find(*strip, "Frame 200"), nullptr);
    // Over the frame's shade.
    const auto images = Find(*strip, "Frame 199")->GetComponents<engine::Image>();
    ASSERT_EQ(images.size(), 2u);
    ASSERT_TRUE(images[1]->Sprite());
    EXPECT_EQ(images[1]->Sprite()->name, "art/a/Strip#199");
}

TEST_F(GalleryOfFixtureTest, AnimationsMoveTheirAssembledParts) {
    engine::Node* assembly = Find(Canvas(), "Assembly");
    ASSERT_NE(assembly, nullptr);
    ASSERT_EQ(assembly->ChildCount(), 2u);
    EXPECT_EQ(assembly->Child(0)->Name(), "base");
    engine::Node& lid = *assembly->Child(1);
    EXPECT_EQ(lid.Name(), "lid");
    EXPECT_EQ(lid.GetComponent<engine::Image>()->Sprite()->name, "art/b/Box_lid");
    auto* animation = assembly->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);

    // A clip moves its parts in world units, a hundred reference pixels each; here it loops.
    GalleryScene::ScrollTo(scroll->Range());
    Loop().RunFrame();
    // Measured against the assembly, so the scroll position cancels out.
    const auto lidHeight = [&] { return Height(lid) - Height(*assembly); };
    const float early = lidHeight();
    // The clip starts at 0.4 world units, which is 40 here; the margin of 5 allows for a few
    // frames already played at about 0.67 per frame.
    EXPECT_GE(early, 40);
    EXPECT_LT(early, 45);
    Loop().RunFrames(30);
    // Thirty frames are half a second at 60 a second, half of the clip's rise of 40.
    EXPECT_NEAR(lidHeight(), early + 20, 1);
    Loop().RunFrames(45);
    EXPECT_TRUE(animation->IsPlaying());
    // About 76 frames have now played, or 1.27 seconds. A looping clip is back near 51, while one
    // that stopped at its end would stand at 80.
    EXPECT_LT(lidHeight(), early + 20);
}

TEST_F(GalleryOfFixtureTest, DragAndWheelScrollWithinThePage) {
    // The drag below covers 400 pixels, so a shorter range would cut it off and spoil the
    // comparison.
    ASSERT_GT(scroll->Range(), 400);
    engine::Node& content = *Find(Canvas(), "Content");
    const float top = Height(content);

    // Dragging up brings what is below into view, by as much as the pointer moved.
    pointer.Drag({360, 300}, {360, 700}, 8);
    Loop().RunFrame();
    const float dragged = scroll->Offset();
    // The lower bound lets part of the pointer's travel go uncounted.
    EXPECT_GT(dragged, 300);
    EXPECT_LE(dragged, 400);
    EXPECT_NEAR(Height(content), top + dragged, 0.5f);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1;
    SDL_PushEvent(&wheel);
    // Checked without running a frame: the wheel takes effect as the event is pushed.
    EXPECT_FLOAT_EQ(scroll->Offset(), dragged + GalleryScroll::WheelStep);
    // Only preciseY changes and y stays at -1, so arriving at the top shows that the precise value
    // is the one used. The large step also checks the stop at 0.
    wheel.wheel.preciseY = 100;
    SDL_PushEvent(&wheel);
    EXPECT_EQ(scroll->Offset(), 0);

    // Three drags of 1100 pixels are meant to run past the end, where the offset must stop at the
    // range.
    for (int i = 0; i < 3; ++i)
        pointer.Drag({360, 100}, {360, 1200}, 4);
    EXPECT_EQ(scroll->Offset(), scroll->Range());
    GalleryScene::ScrollTo(-50);
    EXPECT_EQ(scroll->Offset(), 0);
}

TEST_F(GalleryOfFixtureTest, OnlyTheRowsInViewAreActive) {
    engine::Node& content = *Find(Canvas(), "Content");
    // Lists active rows in child order, which is the page order the expectations rely on.
    const auto active = [&] {
        std::vector<std::string> names;
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            if (content.Child(i)->ActiveSelf()) names.push_back(content.Child(i)->Name());
        }
        return names;
    };
    EXPECT_EQ(active(), (std::vector<std::string>{"Heading", "Square", "Strip  ×200"}));
    GalleryScene::ScrollTo(scroll->Range());
    // The long strip is in view at both ends of the page. The heading here is the one for art/b.
    // ScrollTo updates the rows itself, as no frame runs in between.
    EXPECT_EQ(active(), (std::vector<std::string>{"Strip  ×200", "Gone", "Heading", "Box_base",
                                                  "Box_lid", "Box_open  (animation)"}));
}

TEST_F(GalleryOfFixtureTest, PageOffsetsShowEveryPartOfThePageOnce) {
    const std::vector<float> offsets = GalleryScene::PageOffsets();
    ASSERT_GE(offsets.size(), 2u);
    EXPECT_EQ(offsets.front(), 0);
    EXPECT_EQ(offsets.back(), scroll->Range());
    for (size_t i = 1; i < offsets.size(); ++i) {
        EXPECT_GT(offsets[i], offsets[i - 1]);
        // A step longer than the view would leave a gap between pages. With a range of 2500 and a
        // view of 1000, offsets 0, 1000, 2000 and 2500 pass: the last step is shorter because it
        // must end at the range.
        EXPECT_LE(offsets[i] - offsets[i - 1], scroll->ViewHeight());
    }
}

// Open is not called, so scroll stays null and the static functions have to cope without a scene.
TEST_F(GalleryTest, NoGalleryLoadedScrollsNothing) {
    GalleryScene::ScrollTo(100);
    EXPECT_TRUE(GalleryScene::PageOffsets().empty());
}

// Draws the game's own art a screenful at a time into docs/gallery/page-NN.png.
TEST_F(GalleryTest, GameArtPagesAreWrittenToTheDocs) {
    Open(engine::AssetStore::DefaultRoot());
    const fs::path docs = VESTRIK_GALLERY_DOCS;
    fs::create_directories(docs);
    // Old pages go first, or a gallery that has become shorter would keep its former last pages.
    // Files with other names are left alone.
    for (const auto& file : fs::directory_iterator(docs)) {
        if (file.path().filename().string().starts_with("page-")) fs::remove(file.path());
    }
    const std::vector<float> offsets = GalleryScene::PageOffsets();
    ASSERT_FALSE(offsets.empty());
    for (size_t i = 0; i < offsets.size(); ++i) {
        GalleryScene::ScrollTo(offsets[i]);
        // Animations run while they are in view: each page is shown a third of a second in.
        Loop().RunFrames(20);
        // The screenshot takes what was last rendered, so the frame is drawn after the scroll and
        // the animation frames.
        renderer.RenderFrame();
        char name[32];
        // Numbers start at 1 and are padded to two digits, so names sort in page order up to 99.
        // Even a 20-digit number fits the buffer.
        std::snprintf(name, sizeof name, "page-%02zu.png", i + 1);
        ASSERT_TRUE(renderer.Screenshot((docs / name).string())) << name;
    }
    // A rough check that the first page holds real drawing and not an almost empty picture.
    EXPECT_GT(fs::file_size(docs / "page-01.png"), 10000u);
}
