/*
 * Opens message dialogs and checks their stacking order, the report of each press, closing, and
 * the button bar. OpenMessage builds a dialog, Record notes what ButtonClicked passes on, and
 * Click presses a button; the report comes during the click, while the dialog itself goes in a
 * later frame. Sorted dialogs draw their places from a counter shared by the process, so the tests
 * measure NextZ against the value it had at their start. A dialog that may close is watched
 * through a handle, because a reference to it would dangle.
 */
#include "client/ui/MessageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/ButtonWithValue.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "tests/client/ui/DialogFixture.h"

namespace {

using Frame = DialogTemplates::Frame;

// Counts the clicks of the button on its object, through a handler of its own.
class ClickCounter : public engine::Component {
public:
    // Stays at 0 if the dialog has taken over the button's click.
    int clicks = 0;

protected:
    void Awake() override {
        _click = GetComponent<engine::Button>()->OnClick.Subscribe([this] { ++clicks; });
    }

private:
    engine::Subscription _click;
};

// The template is a function static, so the address handed to a dialog stays valid for the rest of
// the run.
const engine::Template& CountingButton() {
    static const engine::Template button("Counting Button", [](engine::Node& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
        root.AddComponent<engine::Image>();
        root.AddComponent<engine::Button>();
        root.AddComponent<ClickCounter>();
    });
    return button;
}

}  // namespace

class MessageViewTest : public DialogFixture {
protected:
    // By default the dialog has a close button, no bar buttons and a place in the sorting order.
    MessageView& OpenMessage(const std::vector<const engine::Template*>& buttons = {},
                             bool autoSorting = true) {
        return Open(Frame::Small, Make(DialogTemplates::MessageText()), "Error", true, buttons,
                    autoSorting);
    }

    // What each report said, and whether the dialog was still open when it came.
    struct Report {
        // The place of the button in the bar counted from 0, or -1 for the close button.
        int index;
        bool openWhenReported;
    };
    // The handler keeps a reference to the list, so the list must outlive the subscription. The
    // tests declare it first, and it is therefore destroyed last.
    engine::Subscription Record(MessageView& view, std::vector<Report>& reports) {
        return view.ButtonClicked.Subscribe([&reports](MessageView::EventArgs& args) {
            // The state is read inside the handler, since a look after the click could not tell
            // whether the report came before the closing.
            reports.push_back({args.ButtonIndex, !args.MessageView->GetNode().IsDestroyQueued()});
        });
    }

    static bool Gone(const engine::Handle<MessageView>& view) { return !view; }
};

TEST_F(MessageViewTest, EachSortedDialogDrawsAboveTheOpenOnesAndGivesItsPlaceBackOnClosing) {
    const int base = MessageView::NextZ();
    MessageView& first = OpenMessage();
    MessageView& second = OpenMessage();
    RunUntilDrawn();
    EXPECT_EQ(first.Canvas()->SortingOrder(), base);
    EXPECT_EQ(second.Canvas()->SortingOrder(), base + 1);
    EXPECT_EQ(second.Canvas()->SortingLayerName(), C::SortingLayer_FrontUI);
    EXPECT_EQ(MessageView::NextZ(), base + 2);

    // The pointer reaches the dialog opened last, over the first one.
    const engine::Vector2 middle{360, 640};
    ASSERT_NE(engine::InputSystem::Raycast(middle), nullptr);
    EXPECT_TRUE(engine::InputSystem::Raycast(middle)->IsChildOf(second.GetNode()));

    // The handle is taken before the click, while the dialog still exists.
    const engine::Handle<MessageView> top(second);
    Click(second.CloseButton()->GetNode());
    Loop().RunFrame();
    EXPECT_TRUE(Gone(top));
    // Only the upper place is free again: with the first dialog open, the next one gets base + 1.
    EXPECT_EQ(MessageView::NextZ(), base + 1);
    EXPECT_TRUE(engine::InputSystem::Raycast(middle)->IsChildOf(first.GetNode()));

    const engine::Handle<MessageView> bottom(first);
    Click(first.CloseButton()->GetNode());
    Loop().RunFrame();
    EXPECT_TRUE(Gone(bottom));
    EXPECT_EQ(MessageView::NextZ(), base);
    // With both closed, a new dialog starts at base again, so places do not creep upwards as
    // dialogs come and go.
    EXPECT_EQ(OpenMessage().Canvas()->SortingOrder(), base);
}

TEST_F(MessageViewTest, APressIsReportedWithItsIndexWhileTheDialogIsOpenThenItCloses) {
    struct Case {
        const char* press;
        int index;
    };
    for (const Case c : {Case{"close", -1}, Case{"first", 0}, Case{"second", 1}}) {
        SCOPED_TRACE(c.press);
        // Each case opens a dialog of its own, because the press before it closed the last one.
        MessageView& view =
            OpenMessage({&DialogTemplates::BarButton(), &DialogTemplates::BarButton()});
        std::vector<Report> reports;
        const engine::Subscription recording = Record(view, reports);
        RunUntilDrawn();
        ASSERT_EQ(view.Buttons().size(), 2u);
        // The index also picks the button to press: -1 takes the close button, 0 and 1 take the
        // bar's buttons in the order of their templates.
        engine::Node& pressed =
            c.index < 0 ? view.CloseButton()->GetNode() : view.Buttons()[c.index]->GetNode();
        const engine::Handle<MessageView> handle(view);
        Click(pressed);
        // Checked before a frame has run, so the report has to come from the click itself.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].index, c.index);
        EXPECT_TRUE(reports[0].openWhenReported);
        Loop().RunFrame();
        EXPECT_TRUE(Gone(handle));
    }
}

TEST_F(MessageViewTest, AListenerThatPreventsClosingKeepsTheDialogAndStillHearsEveryPress) {
    MessageView& view = OpenMessage({&DialogTemplates::BarButton()});
    std::vector<Report> reports;
    const engine::Subscription recording = Record(view, reports);
    // Both listeners get the same arguments by reference, so the flag set here is what the dialog
    // finds once they have run.
    const engine::Subscription keeping = view.ButtonClicked.Subscribe(
        [](MessageView::EventArgs& args) { args.PreventClose = true; });
    RunUntilDrawn();
    const engine::Handle<MessageView> handle(view);
    Click(view.Buttons()[0]->GetNode());
    // Several frames pass, so that a closing that was only delayed would show as well.
    Loop().RunFrames(3);
    ASSERT_FALSE(Gone(handle));
    // A second press must be reported like the first, for a total of two.
    Click(view.Buttons()[0]->GetNode());
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(Gone(handle));
}

TEST_F(MessageViewTest, TheBarShowsOnlyWithButtonsWhoseOwnHandlersAreReplacedByTheDialogs) {
    MessageView& plain = OpenMessage();
    EXPECT_FALSE(plain.ButtonBar()->ActiveSelf());
    EXPECT_TRUE(plain.Buttons().empty());

    MessageView& view = OpenMessage({&CountingButton(), &DialogTemplates::BarButton()});
    EXPECT_TRUE(view.ButtonBar()->ActiveSelf());
    std::vector<Report> reports;
    const engine::Subscription recording = Record(view, reports);
    const engine::Subscription keeping = view.ButtonClicked.Subscribe(
        [](MessageView::EventArgs& args) { args.PreventClose = true; });
    // The event is raised directly, without the pointer, so this dialog need not be drawn first.
    view.Buttons()[0]->OnClick.Invoke();
    // The counter subscribed when its button was made, yet it hears nothing: the dialog's handler
    // is the one left on the button.
    EXPECT_EQ(view.Buttons()[0]->GetComponent<ClickCounter>()->clicks, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].index, 0);

    // Initialising again replaces the bar's buttons, in order.
    view.Initialize("Error", Make(DialogTemplates::MessageText()), false,
                    {&DialogTemplates::BarButton()}, false);
    ASSERT_EQ(view.Buttons().size(), 1u);
    // The counting button had no such component, so this shows that the new button has taken its
    // place at index 0.
    EXPECT_NE(view.Buttons()[0]->GetComponent<ButtonWithValue>(), nullptr);
    // Buttons() is right at once, while the bar's child nodes are counted only after a frame, when
    // the old ones must be gone.
    Loop().RunFrame();
    EXPECT_EQ(view.ButtonBar()->GetComponentsInChildren<engine::Button>().size(), 1u);
    // The third argument, false in the second call, hides the close button.
    EXPECT_FALSE(view.CloseButton()->GetNode().ActiveSelf());
}

TEST_F(MessageViewTest, OnlySortedDialogsTakeAPlaceAndOneGoneWithItsSceneGivesItBack) {
    const int base = MessageView::NextZ();
    MessageView& unsorted = OpenMessage({}, false);
    EXPECT_EQ(MessageView::NextZ(), base);
    unsorted.Close();
    // Closing a dialog that took no place must not give one back, or NextZ would fall below base.
    EXPECT_EQ(MessageView::NextZ(), base);

    engine::SceneManager::Register("Extra", [](engine::Scene&) {});
    // Loaded additively, so that the test's own scene stays while the extra one comes and goes.
    engine::SceneManager::Load("Extra", engine::LoadSceneMode::Additive);
    Loop().RunFrames(2);
    engine::Scene& extra = *engine::SceneManager::GetSceneByName("Extra");
    // Built by hand rather than through OpenMessage, so that the dialog is rooted in the extra
    // scene and goes with it.
    auto& view = *extra.AddRoot(DialogTemplates::MessageView(Frame::Small).Build())
                      .GetComponent<MessageView>();
    view.Initialize("Error", Make(DialogTemplates::MessageText()), true);
    EXPECT_EQ(MessageView::NextZ(), base + 1);
    // Close is not called here: the place has to come back through the destruction of the dialog
    // alone.
    engine::SceneManager::Unload(extra);
    Loop().RunFrame();
    EXPECT_EQ(MessageView::NextZ(), base);
}

TEST_F(MessageViewTest, TheTitleIsTranslatedAndTheContentSitsInTheContentArea) {
    engine::Node& content = Make(DialogTemplates::MessageText());
    MessageView& view = Open(Frame::Small, content, "Settings");
    EXPECT_EQ(view.TitleText()->Text()->GetText(), "Settings");
    EXPECT_EQ(content.Parent(), &view.ContentTransform()->GetNode());
    EXPECT_EQ(content.SiblingIndex(), 0);
}
