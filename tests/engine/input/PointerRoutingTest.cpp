/*
 * Sends clicks, moves, drags and touches into scenes of canvases and sprite hit areas, and checks
 * which object receives which event and in what order. Recorded objects write entries such as
 * "Front.Click" into a shared journal, and TakeJournal hands over what has gathered since it was
 * last called, so each comparison covers only the input just before it. Where just the receiver
 * matters, ClickedAt reduces a click to a name. The pointer keeps its position from one step to
 * the next, so later expectations in a test depend on where the earlier steps left it.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/HitArea.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputFixture.h"

using engine::Vector2;
using Journal = std::vector<std::string>;

class PointerRoutingTest : public InputFixture {
protected:
    // Gives the owner of the first Click entry: cutting the six characters of ".Click" turns
    // "Back.Click" into "Back". A click that reached no recorded object gives "nothing".
    std::string ClickedAt(Vector2 screen) {
        // Drops entries left by earlier input, so an old Click cannot be taken for the answer.
        TakeJournal();
        pointer.Click(screen);
        for (const std::string& entry : TakeJournal()) {
            if (entry.ends_with(".Click")) return entry.substr(0, entry.size() - 6);
        }
        return "nothing";
    }
};

TEST_F(PointerRoutingTest, TheTopmostRaycastTargetGetsThePointer) {
    engine::Canvas& world = AddCanvas("World", engine::Canvas::RenderMode::ScreenSpaceCamera);
    RecordedImage(world.GetNode(), "World", {200, 200});
    engine::Canvas& popup = AddCanvas("Popup");
    popup.SetSortingOrder(1);
    // Covers 125 to 155 on both axes, as the screen's centre is (100, 100). At (140, 140) it
    // overlaps Back, which spans 50 to 150, and wins by its canvas's sorting order although Hud
    // was added later.
    RecordedImage(popup.GetNode(), "Popup", {30, 30}, {40, 40});
    engine::Canvas& hud = AddCanvas("Hud");
    RecordedImage(hud.GetNode(), "Back", {100, 100});
    engine::Image& front = RecordedImage(hud.GetNode(), "Front", {50, 50});
    // Later in the hierarchy, but sorted below the rest of the canvas.
    engine::Node& under = hud.GetNode().AddChild("Under");
    auto& nested = under.AddComponent<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-1);
    RecordedImage(under, "Under", {50, 50});
    // A label that lets the pointer through.
    engine::Node& label = AddRect(front.GetNode(), {}).GetNode();
    label.AddComponent<engine::Text>().SetRaycastTarget(false);

    EXPECT_EQ(ClickedAt({60, 60}), "Back");
    EXPECT_EQ(ClickedAt({100, 100}), "Front");
    EXPECT_EQ(ClickedAt({140, 140}), "Popup");
    EXPECT_EQ(ClickedAt({10, 10}), "World");
    // Under also lies at (100, 100), but its canvas still sorts at -1, so the click falls to Back.
    front.SetRaycastTarget(false);
    EXPECT_EQ(ClickedAt({100, 100}), "Back");
    // Without the override the order of the hierarchy decides again, and Under comes after Back.
    nested.SetOverrideSorting(false);
    EXPECT_EQ(ClickedAt({100, 100}), "Under");
}

TEST_F(PointerRoutingTest, ANonInteractableButtonIgnoresPresses) {
    engine::Canvas& canvas = AddCanvas();
    engine::Node& panel =
        AddRect(canvas.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}).GetNode();
    engine::Image& image = AddImage(panel, {});
    auto& button = image.GetNode().AddComponent<engine::Button>();
    int clicks = 0;
    auto counting = button.OnClick.Subscribe([&] { ++clicks; });

    pointer.Click({100, 100});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    pointer.Click({100, 100});
    EXPECT_EQ(clicks, 1);
    // Switched back on first, so that the group alone can be what blocks the next click.
    button.SetInteractable(true);
    // The group sits on the button's parent: its state reaches down to the button, whose own flag
    // stays true, and disabling the component lifts the block.
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    pointer.Click({100, 100});
    EXPECT_EQ(clicks, 1);
    group.SetEnabled(false);
    pointer.Click({100, 100});
    EXPECT_EQ(clicks, 2);
}

// Parent spans 50 to 150 on both axes, Child 70 to 90 and Sibling 110 to 130 in x. Going from
// Parent to Child gives no Parent.Exit, because an ancestor of the object under the pointer still
// counts as entered. Leaving everything exits the inner object before the outer one.
TEST_F(PointerRoutingTest, EnterAndExitComeInPairsAlongTheHierarchy) {
    engine::Canvas& canvas = AddCanvas();
    engine::Image& parent = RecordedImage(canvas.GetNode(), "Parent", {100, 100});
    RecordedImage(parent.GetNode(), "Child", {20, 20}, {-20, 0});
    RecordedImage(parent.GetNode(), "Sibling", {20, 20}, {20, 0});

    pointer.Move({100, 60});
    EXPECT_EQ(TakeJournal(), (Journal{"Parent.Enter"}));
    pointer.Move({80, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"Child.Enter"}));
    // Still inside Child, so moving within one object adds no entry.
    pointer.Move({82, 100});
    EXPECT_EQ(TakeJournal(), Journal{});
    pointer.Move({120, 100});
    EXPECT_EQ(TakeJournal(), (Journal{"Child.Exit", "Sibling.Enter"}));
    pointer.Move({10, 10});
    EXPECT_EQ(TakeJournal(), (Journal{"Sibling.Exit", "Parent.Exit"}));
}

TEST_F(PointerRoutingTest, ALiftedTouchLeavesWhatItWasOver) {
    engine::Canvas& canvas = AddCanvas();
    RecordedImage(canvas.GetNode(), "Pad", {100, 100});
    SDL_Event touch{};
    touch.tfinger.type = SDL_FINGERDOWN;
    touch.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window, so 0.5 in both directions is the
    // centre, on Pad.
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    input.HandleEvent(touch);
    // A second finger lands on the same spot while the first is down. The journal below has one
    // Enter and one Down, so it adds nothing.
    SDL_Event second = touch;
    second.tfinger.fingerId = 4;
    input.HandleEvent(second);
    touch.tfinger.type = SDL_FINGERUP;
    input.HandleEvent(touch);
    EXPECT_EQ(TakeJournal(), (Journal{"Pad.Enter", "Pad.Down", "Pad.Up", "Pad.Click", "Pad.Exit"}));
}

TEST_F(PointerRoutingTest, AClickNeedsTheReleaseOnTheSameObjectWithoutADrag) {
    engine::Canvas& canvas = AddCanvas();
    RecordedImage(canvas.GetNode(), "A", {40, 40}, {-40, 0});
    RecordedImage(canvas.GetNode(), "B", {40, 40}, {40, 0});
    const Vector2 a{60, 100}, b{140, 100};

    // The move is 6 pixels each way, about 8.5 in all, and ends at (66, 106), still on A.
    pointer.Drag(a, a + Vector2(6, 6), 3);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Enter", "A.Down", "A.Up", "A.Click"}))
        << "moved less than the threshold";

    // No Enter is expected here, since the drag above left the pointer on A.
    pointer.Press(a);
    pointer.Move(b);
    pointer.Release(b);
    EXPECT_EQ(TakeJournal(), (Journal{"A.Down", "A.Exit", "B.Enter", "A.BeginDrag", "A.Drag",
                                      "A.Up", "A.EndDrag"}))
        << "drag events go to the object that went down";

    // Goes from (60, 85) to (60, 115) without leaving A, which spans 80 to 120 in y. The release
    // at (60, 100) moves the pointer once more, hence the second Drag.
    pointer.Press(a + Vector2(0, -15));
    pointer.Move(a + Vector2(0, 15));
    pointer.Release(a);
    const Journal expected{"B.Exit", "A.Enter", "A.Down", "A.BeginDrag",
                           "A.Drag", "A.Drag",  "A.Up",   "A.EndDrag"};
    EXPECT_EQ(TakeJournal(), expected) << "back where it went down, but dragged: no click";
}

TEST_F(PointerRoutingTest, ADragOverASpriteHitAreaGoesThroughTheCamera) {
    camera->GetTransform().SetPosition({3, -2, -10});
    // 20 pixels per unit: world (x, y) is screen (100 + 20 (x − 3), 100 + 20 (y + 2)).
    const auto screenOf = [&](engine::Vector3 world) {
        return camera->WorldToScreenPoint(world).XY();
    };
    engine::Node& tile = TestScene().AddRoot("Tile");
    tile.GetTransform().SetPosition({4, -1, 0});
    tile.AddComponent<engine::HitArea>().SetSize({2, 2});
    auto& tileRecorder = Record(tile, "Tile");
    engine::Node& token = TestScene().AddRoot("Token");
    token.GetTransform().SetPosition({5, -1, 0});
    token.AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Token");
    token.AddComponent<engine::HitArea>().SetSize({2, 2});
    Record(token, "Token");

    EXPECT_EQ(screenOf({4, -1, 0}), Vector2(120, 120));
    // Starts at screen (110, 120), on Tile alone, and ends at (60, 140). The first of the two
    // steps, at (85, 130), is already outside, so Tile gets Exit before BeginDrag and still
    // receives both Drag events.
    pointer.Drag(screenOf({3.5f, -1, 0}), screenOf({1, 0, 0}), 2);
    EXPECT_EQ(TakeJournal(), (Journal{"Tile.Enter", "Tile.Down", "Tile.Exit", "Tile.BeginDrag",
                                      "Tile.Drag", "Tile.Drag", "Tile.Up", "Tile.EndDrag"}));
    EXPECT_EQ(tileRecorder.lastDragPosition, screenOf({1, 0, 0}));

    // Where the boxes overlap, the sprite on the higher layer is on top.
    EXPECT_EQ(ClickedAt(screenOf({4.5f, -1, 0})), "Token");
    // Both boxes span -2 to 0 in y, so a point at 1.5 misses them.
    EXPECT_EQ(ClickedAt(screenOf({4.5f, 1.5f, 0})), "nothing");
}

TEST_F(PointerRoutingTest, UiAboveSpritesUnlessItsGroupLetsThePointerThrough) {
    engine::Node& tile = TestScene().AddRoot("Tile");
    tile.AddComponent<engine::HitArea>().SetSize({10, 10});
    Record(tile, "Tile");
    engine::Canvas& canvas = AddCanvas();
    // Back spans 0 to 100 in x and Front 50 to 150, so x = 75 lies on both and x = 125 on Front
    // alone. Tile lies behind both points.
    engine::Image& back = RecordedImage(canvas.GetNode(), "Back", {100, 100}, {-50, 0});
    engine::Image& front = RecordedImage(canvas.GetNode(), "Front", {100, 100});
    auto& group = front.GetNode().AddComponent<engine::CanvasGroup>();

    EXPECT_EQ(ClickedAt({75, 100}), "Front");
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(ClickedAt({75, 100}), "Back");
    EXPECT_EQ(ClickedAt({125, 100}), "Tile");
    back.GetNode().SetActive(false);
    EXPECT_EQ(ClickedAt({75, 100}), "Tile");
}
