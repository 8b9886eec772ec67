/*
 * Drives a text input field with synthetic clicks, drags and keys, then checks its text, caret,
 * selection, events and drawn pixels. The fixture puts the field on a black panel, so a click
 * beside it takes the focus away and a lit pixel comes from something the field draws. Editing
 * needs the focus first; tests that aim at letters also need a label and a drawn frame before the
 * press. Carets and selection ends are UTF-8 byte offsets, whereas the character limit counts
 * characters.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextEngine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputFixture.h"

using engine::Color32;
using engine::Key;

namespace {

// An input field from (40, 85) to (160, 115) in the middle of the screen, black on a black
// panel that takes clicks elsewhere. The video subsystem is up for the clipboard.
class InputFieldTest : public InputFixture {
protected:
    InputFieldTest() {
        // SDL counts the starts of a subsystem, so this one is paired with the quit in the
        // destructor.
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        engine::Canvas& canvas = AddCanvas();
        // Anchored to all four corners, it covers the whole screen. It is added before the field
        // so that the field lies on top and gets the presses within its own rectangle.
        AddImage(canvas.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, {0, 0, 0, 1}, "Panel");
        // 120 × 30 around the centre (100, 100) gives 40 to 160 across and 85 to 115 up, the
        // numbers that Left, Right and LitPixels repeat. Change them together.
        engine::Image& box =
            AddImage(canvas.GetNode(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 30}, {}},
                     {0, 0, 0, 1});
        // Not owned here: the component lives on its node in the scene.
        field = &box.GetNode().AddComponent<engine::InputField>();
    }
    ~InputFieldTest() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // Clicks the middle of the field. Without a label the caret then stands at the end of the
    // text; with one it goes to the boundary nearest to the click.
    void Focus() { pointer.Click(inside); }

    // A white label of 20 pixels over the whole field, its text middle left.
    engine::Text& AddLabel() {
        // The label stretches over the whole field, so a label x and a field x are the same and
        // Advance can be added to Left.
        auto& label = AddRect(field->GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, "Label")
                          .GetNode()
                          .AddComponent<engine::Text>();
        label.SetFontSize(FontSize);
        label.SetAlignment(engine::TextAnchor::MiddleLeft);
        field->SetTextComponent(&label);
        return label;
    }
    // The loop runs first so that the picture shows the text, caret and scroll of that frame and
    // not of the one before.
    void Draw() {
        Loop().RunFrame();
        renderer.RenderFrame();
    }
    // Pixels from the bottom left, as screen points are.
    Color32 At(int x, int y) const { return renderer.ReadPixel(x, 199 - y); }
    // The width of the text set on its own: where a caret after it stands, from the field's left.
    int Advance(std::string_view text) {
        // Cut down to whole pixels, because the tests compare it with pixel columns.
        return static_cast<int>(renderer.Text().Measure(text, FontSize, false).x);
    }
    // Lit pixels of the screen inside or outside the field.
    int LitPixels(bool insideField) const {
        int lit = 0;
        for (int x = 0; x < 200; ++x) {
            for (int y = 0; y < 200; ++y) {
                // The right and top edges are excluded, which makes exactly 120 × 30 pixels
                // inside.
                const bool in = x >= Left && x < Right && y >= 85 && y < 115;
                if (in == insideField && At(x, y) != Black) ++lit;
            }
        }
        return lit;
    }

    // Shared by the label and Advance. If the two differed, the computed caret columns would miss
    // the drawn ones.
    static constexpr int FontSize = 20;
    static constexpr int Left = 40;
    static constexpr int Right = 160;
    engine::InputField* field = nullptr;
    const engine::Vector2 inside{100, 100};
    const engine::Vector2 outside{20, 20};
};

// One edit of a focused field: start and limit are set up, edit sends the input, and the last
// three fields are what is expected. A limit of 0 sets no limit, and caret is a byte offset.
struct EditCase {
    std::string name;
    std::string start;
    int characterLimit = 0;
    std::function<void(engine::SyntheticInput&)> edit;
    std::string text;
    std::string selected;
    size_t caret;
};

}  // namespace

TEST_F(InputFieldTest, KeysAndTypedTextEditTheFocusedField) {
    using Input = engine::SyntheticInput;
    // Static, so that the lambdas below can use the modifiers without capturing them.
    static constexpr engine::KeyModifiers shift{.shift = true};
    static constexpr engine::KeyModifiers control{.control = true};
    // Builds an edit that presses the given keys in turn with the same modifiers. It captures by
    // copy because the edit runs long after this call has returned.
    const auto keys = [](std::vector<Key> pressed, engine::KeyModifiers modifiers = {}) {
        return [=](Input& in) {
            for (Key key : pressed)
                in.PressKey(key, modifiers);
        };
    };
    // Carets count bytes: é takes two, so "héllo" ends at 6, and a Thai character takes three, so
    // "ไทย" ends at 9 though it uses up a limit of 3. In the broken input the lone 0xC3 goes but
    // the bracket after it stays.
    const EditCase cases[] = {
        {"typing goes in at the end", "", 0, [](Input& in) { in.Type("héllo"); }, "héllo", "", 6},
        {"arrows step over whole characters", "héllo", 0,
         keys({Key::Left, Key::Left, Key::Left, Key::Left}), "héllo", "", 1},
        {"backspace and delete remove a character", "héllo", 0,
         [](Input& in) {
             // Home and two steps right lead to byte 3, after é. Backspace takes é and leaves the
             // caret at 1, and Delete then takes the first l.
             in.PressKey(Key::Home);
             in.PressKey(Key::Right);
             in.PressKey(Key::Right);
             in.PressKey(Key::Backspace);
             in.PressKey(Key::Delete);
         },
         "hlo", "", 1},
        {"shift extends the selection and typing replaces it", "abcdef", 0,
         [](Input& in) {
             // The anchor stays at 1 while the caret goes on to 3, so "bc" is selected and X takes
             // its place.
             in.PressKey(Key::Home);
             in.PressKey(Key::Right);
             in.PressKey(Key::Right, shift);
             in.PressKey(Key::Right, shift);
             in.Type("X");
         },
         "aXdef", "", 2},
        {"an arrow without shift ends the selection at its edge", "abcd", 0,
         [](Input& in) {
             // The selection runs from 4 back to 2. The plain arrow only collapses it to its left
             // edge and does not step on to 1.
             in.PressKey(Key::Left, shift);
             in.PressKey(Key::Left, shift);
             in.PressKey(Key::Left);
         },
         "abcd", "", 2},
        {"shift with home selects to the start", "abc", 0, keys({Key::Home}, shift), "abc", "abc",
         0},
        {"backspace removes the selection", "abc", 0,
         [](Input& in) {
             // The caret is at 0 with everything selected, so a Backspace that looked only before
             // the caret would remove nothing.
             in.PressKey(Key::Home, shift);
             in.PressKey(Key::Backspace);
         },
         "", "", 0},
        {"the character limit cuts what is typed", "abc", 5, [](Input& in) { in.Type("defgh"); },
         "abcde", "", 5},
        {"a replaced selection makes room", "abcde", 5,
         [](Input& in) {
             // The text is at its limit of 5. Selecting "e" frees one place, so X goes in and Y is
             // cut.
             in.PressKey(Key::Left, shift);
             in.Type("XY");
         },
         "abcdX", "", 5},
        {"the limit counts characters, not bytes", "", 3, [](Input& in) { in.Type("ไทยx"); }, "ไทย",
         "", 9},
        {"a long text arrives in pieces", "", 0,
         [](Input& in) { in.Type("ภาษาไทยยาวมากกว่าสามสิบสองไบต์"); }, "ภาษาไทยยาวมากกว่าสามสิบสองไบต์",
         "", 90},
        {"control characters and broken UTF-8 are dropped", "", 0,
         [](Input& in) { in.Type("a\tb\xff\xc3(c\xe0\x80\x80"); }, "ab(c", "", 4},
        {"home and end go to the ends", "bcd", 0,
         [](Input& in) {
             in.PressKey(Key::Home);
             in.Type("a");
             in.PressKey(Key::End);
             in.Type("e");
         },
         "abcde", "", 5},
        {"control with A selects everything and typing replaces it", "Old name", 0,
         [](Input& in) {
             in.PressKey(Key::A, control);
             in.Type("N");
         },
         "N", "", 1},
        {"control with A selects everything", "ไทย", 0, keys({Key::A}, control), "ไทย", "ไทย", 9},
        {"A, C, X and V without control are no commands", "abc", 0,
         keys({Key::A, Key::C, Key::X, Key::V}), "abc", "", 3},
        {"copy and paste", "abc", 0,
         [](Input& in) {
             // Selects from the end back to the start. Copying leaves the text alone, and End
             // drops the selection so that the paste adds to the text and does not replace it.
             in.PressKey(Key::Home, shift);
             in.PressKey(Key::C, control);
             in.PressKey(Key::End);
             in.PressKey(Key::V, control);
         },
         "abcabc", "", 6},
        {"cut and paste", "abcdef", 0,
         [](Input& in) {
             // Takes "ab" out, which leaves "cdef", and puts it back at the end.
             in.PressKey(Key::Home);
             in.PressKey(Key::Right, shift);
             in.PressKey(Key::Right, shift);
             in.PressKey(Key::X, control);
             in.PressKey(Key::End);
             in.PressKey(Key::V, control);
         },
         "cdefab", "", 6},
        {"copy without a selection keeps the clipboard", "abc", 0,
         [](Input& in) {
             // Set from outside the field, so a copy with nothing selected would show up as a lost
             // "kept" in the paste.
             SDL_SetClipboardText("kept");
             in.PressKey(Key::C, control);
             in.PressKey(Key::V, control);
         },
         "abckept", "", 7},
        {"a pasted text goes on one line within the limit", "", 12,
         [](Input& in) {
             // The line break of two characters becomes a single space. "line one" and that space
             // make 9, which leaves room for "lin" within 12.
             SDL_SetClipboardText("line one\r\nline two");
             in.PressKey(Key::V, control);
         },
         "line one lin", "", 12},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one field, so the limit and the text are set anew for each.
        field->SetCharacterLimit(c.characterLimit);
        field->SetText(c.start);
        Focus();
        c.edit(pointer);
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->SelectedText(), c.selected);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        // Gives up the focus, so that the next case starts a fresh edit with its caret at the end
        // and no selection left over.
        pointer.Click(outside);
    }
}

TEST_F(InputFieldTest, FocusComesWithAPressOnTheFieldAndGoesWithAPressElsewhere) {
    std::vector<std::string> heard;
    auto select = field->OnSelect.Subscribe([&] { heard.push_back("select"); });
    auto end = field->OnEndEdit.Subscribe([&](const std::string& text) {
        heard.push_back("end " + text);
        // A listener can tell Return from a click elsewhere, as the key still counts as just
        // pressed while the event is sent.
        if (input.KeyWentDown(Key::Return)) heard.push_back("by return");
    });
    auto deselect = field->OnDeselect.Subscribe([&] { heard.push_back("deselect"); });

    pointer.Type("lost");
    EXPECT_EQ(field->Text(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    pointer.Type("Bram");
    pointer.Click(outside);
    pointer.Type("lost");
    EXPECT_EQ(field->Text(), "Bram");
    // The end of the edit is reported before the loss of focus. What was typed before and after
    // the focus reached nobody.
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "end Bram", "deselect"}));

    heard.clear();
    Focus();
    pointer.PressKey(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "end Bram", "by return", "deselect"}));
    // The field does not swallow the key: other code in the same frame sees it too, and the next
    // frame clears it.
    EXPECT_TRUE(input.KeyWentDown(Key::Return));
    Loop().RunFrame();
    EXPECT_FALSE(input.KeyWentDown(Key::Return));
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    Focus();
    EXPECT_FALSE(field->IsFocused());
    field->SetInteractable(true);
    Focus();
    ASSERT_TRUE(field->IsFocused());
    // Switching off the node of a focused field must clear the focus in the input system as well,
    // or keys would go on to a field that is not active.
    field->GetNode().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(input.Focused(), nullptr);
}

TEST_F(InputFieldTest, TheLabelShowsTheTextAndThePlaceholderShowsWhileItIsEmpty) {
    auto& label = AddRect(field->GetNode(), {}).GetNode().AddComponent<engine::Text>();
    engine::Node& placeholder = AddRect(field->GetNode(), {}, "Placeholder").GetNode();
    field->SetTextComponent(&label);
    field->SetPlaceholder(&placeholder);
    // The label and the placeholder are checked after a frame has run, here and after each change
    // below.
    Loop().RunFrame();
    EXPECT_TRUE(placeholder.ActiveSelf());

    Focus();
    pointer.Type("<b>x</b>");
    Loop().RunFrame();
    EXPECT_EQ(label.GetText(), "<b>x</b>");
    // Typed tags have to appear as characters, so the label may not read them as markup.
    EXPECT_FALSE(label.SupportRichText());
    EXPECT_FALSE(placeholder.ActiveSelf());

    field->SetText("");
    Loop().RunFrame();
    EXPECT_EQ(label.GetText(), "");
    EXPECT_TRUE(placeholder.ActiveSelf());
}

TEST_F(InputFieldTest, EscapeEndsEditingWithTheTextItStartedWithAndReturnKeepsTheEdit) {
    struct Case {
        Key key;
        std::string text;
    };
    // Escape is the one key of the three that puts the old text back. Both Return keys keep the
    // edit, and all three end the focus.
    for (const Case& c :
         {Case{Key::Escape, "Bram"}, Case{Key::Return, "Bramx"}, Case{Key::KeypadEnter, "Bramx"}}) {
        SCOPED_TRACE(c.text);
        field->SetText("Bram");
        // Declared before the subscriptions that write to it, so it outlives them in each round.
        std::vector<std::string> heard;
        auto changed = field->OnValueChanged.Subscribe(
            [&](const std::string& text) { heard.push_back("changed " + text); });
        auto end = field->OnEndEdit.Subscribe(
            [&](const std::string& text) { heard.push_back("end " + text); });
        Focus();
        pointer.Type("x");
        pointer.PressKey(c.key);
        EXPECT_FALSE(field->IsFocused());
        EXPECT_EQ(field->Text(), c.text);
        // The end event carries the text the field is left with, for Escape the restored one. It
        // is the last thing heard, whatever else was reported on the way.
        EXPECT_EQ(heard.back(), "end " + c.text);
        // The starting text was set before the subscriptions, so the first change heard is the
        // typed letter.
        EXPECT_EQ(heard.front(), "changed Bramx");
    }
    // Escape puts back the text the field had as the focus came.
    field->SetText("Ilse");
    Focus();
    // Leaves "Ils" for Escape to undo. The expected "Ilse" shows that the text is remembered at
    // each new focus and not just the first.
    pointer.PressKey(Key::Backspace);
    pointer.PressKey(Key::Escape);
    EXPECT_EQ(field->Text(), "Ilse");
}

TEST_F(InputFieldTest, TextInputIsOnExactlyWhileAFieldHasTheFocusWithTheFieldsRectangle) {
    std::vector<std::string> heard;
    // Takes the place of the calls that turn text input on and off, and notes the rectangle each
    // start is given in whole numbers.
    input.SetTextInputSwitches(
        [&](engine::Rect r) {
            const auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
            heard.push_back("start " + n(r.x) + " " + n(r.y) + " " + n(r.width) + " " +
                            n(r.height));
        },
        [&] { heard.push_back("stop"); });
    // A second field of 50 × 20 with its corner at (10, 150), which the click at (20, 160) hits.
    engine::Image& box = AddImage(*field->GetNode().Parent(),
                                  {{0, 0}, {0, 0}, {0, 0}, {50, 20}, {10, 150}}, {0, 0, 0, 1});
    auto& other = box.GetNode().AddComponent<engine::InputField>();

    Focus();
    // Repeated clicks must add nothing: the second one on the field gives no new start, and the
    // second one outside gives no new stop.
    pointer.Click(inside);
    pointer.Click({20, 160});
    pointer.Click(outside);
    pointer.Click(outside);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 40 85 120 30", "start 10 150 50 20", "stop"}))
        << "a field taking the focus from another keeps the keyboard up";

    heard.clear();
    Focus();
    // The second half ends the focus in three other ways, by Return, by Escape and by switching
    // the node off. Each has to give one stop.
    pointer.PressKey(Key::Return);
    // Focuses the field without a pointer press, and starts text input just as a click does.
    other.ActivateInputField();
    pointer.PressKey(Key::Escape);
    field->ActivateInputField();
    field->GetNode().SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 40 85 120 30", "stop", "start 10 150 50 20",
                                               "stop", "start 40 85 120 30", "stop"}));
}

TEST_F(InputFieldTest, APressPutsTheCaretAtTheNearestCharacterBoundary) {
    AddLabel();
    struct Case {
        std::string name;
        std::string text;
        // Pixels from the field's left.
        int x;
        size_t caret;
    };
    const std::string thai = "ที่นี่";  // two clusters of a consonant and two marks each
    const int w = Advance("W");
    // The marks add no width of their own, so the consonant's advance is that of its whole
    // cluster.
    const int cluster = Advance("ท");
    // The nearer end of a cluster wins. Three quarters into the first Thai cluster gives its end,
    // 3 × 3 = 9 bytes, and one quarter gives 0. After "Bo " the same cluster ends at 3 + 9 = 12.
    const Case cases[] = {
        {"just before a boundary", "Wall", w - 2, 1},
        {"just after a boundary", "Wall", w + 2, 1},
        {"left of the text", "Wall", 1, 0},
        {"right of the text", "Wall", 110, 4},
        {"a Thai cluster's right half", thai, cluster * 3 / 4, 9},
        {"the Thai marks' place", thai, cluster + 1, 9},
        {"a Thai cluster's left half", thai, cluster / 4, 0},
        {"the end of Thai text", thai, Advance(thai) - 1, 18},
        {"after a Thai cluster in mixed text", "Bo " + thai, Advance("Bo ") + cluster + 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText(c.text);
        // The press is read against the laid-out label, so the new text has to be drawn before the
        // click.
        Draw();
        pointer.Click({static_cast<float>(Left + c.x), 100});
        EXPECT_TRUE(field->IsFocused());
        EXPECT_EQ(field->CaretPosition(), c.caret);
        EXPECT_EQ(field->SelectedText(), "");
        pointer.Click(outside);
    }
}

TEST_F(InputFieldTest, ADragSelectsFromWhereItWentDownToWhereThePointerIs) {
    AddLabel();
    field->SetText("abcdef");
    Draw();
    // The point on the boundary just after the given text, at mid-height of the field.
    const auto at = [&](std::string_view before) {
        return engine::Vector2{static_cast<float>(Left + Advance(before)), 100};
    };
    // Goes down after "a" and up after "abcd": the anchor stays at 1 and the caret follows to 4.
    pointer.Drag(at("a"), at("abcd"));
    EXPECT_EQ(field->SelectionAnchor(), 1u);
    EXPECT_EQ(field->CaretPosition(), 4u);
    EXPECT_EQ(field->SelectedText(), "bcd");

    // Dragged backwards, so the caret ends up before the anchor. The selection is still "cde", and
    // X replaces it to give "abXf".
    pointer.Drag(at("abcde"), at("ab"));
    EXPECT_EQ(field->SelectionAnchor(), 5u);
    EXPECT_EQ(field->CaretPosition(), 2u);
    pointer.Type("X");
    EXPECT_EQ(field->Text(), "abXf");
}

TEST_F(InputFieldTest, ADoubleClickSelectsTheWordOrTheRunOfSpacesUnderThePointer) {
    AddLabel();
    struct Case {
        std::string name;
        std::string text;
        // The text before the point clicked, and a little way into the next character.
        std::string before;
        std::string selected;
    };
    // A double click takes the run of like characters around the pointer. Letters, spaces and
    // punctuation each make runs of their own, which is why the comma after "red" is selected
    // alone.
    const Case cases[] = {
        {"a word in the middle", "big  red,ox", "big  r", "red"},
        {"the first word", "big  red,ox", "b", "big"},
        {"the spaces between words", "big  red,ox", "big ", "  "},
        {"punctuation on its own", "big  red,ox", "big  red", ","},
        {"a word beyond ASCII", "да ไทย", "да ไ", "ไทย"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetText(c.text);
        Draw();
        // Two pixels past the boundary put the pointer within the next character, so it is clear
        // which run is meant.
        const engine::Vector2 at{static_cast<float>(Left + Advance(c.before) + 2), 100};
        pointer.DoubleClick(at);
        EXPECT_TRUE(field->IsFocused());
        EXPECT_EQ(field->SelectedText(), c.selected);
        // A single click afterwards places the caret again.
        pointer.Click(at);
        EXPECT_EQ(field->SelectedText(), "");
        pointer.Click(outside);
    }
}

TEST_F(InputFieldTest, TheCaretBlinksOnlyWhileFocusedAndTheSelectionShowsBehindTheText) {
    engine::Text& label = AddLabel();
    field->SetText("Name");
    // Half clear blue over the black panel comes out near 128, the value looked for further down.
    field->SetSelectionColor({0, 0, 1, 0.5f});
    // The column where the caret stands after the last letter. The click that focuses the field
    // must lead there.
    const int end = Left + Advance("Name");
    Draw();
    EXPECT_EQ(At(end, 100), Black) << "no caret without the focus";

    Focus();
    Draw();
    EXPECT_EQ(At(end, 100), White);
    EXPECT_EQ(At(end + 1, 100), White);
    EXPECT_EQ(At(end + 2, 100), Black) << "the caret is two units wide";
    // Thirty frames are half a second here, so each such step flips the caret between shown and
    // hidden.
    Loop().RunFrames(30);
    renderer.RenderFrame();
    EXPECT_EQ(At(end, 100), Black) << "half a second later it is off";
    Loop().RunFrames(30);
    renderer.RenderFrame();
    EXPECT_EQ(At(end, 100), White) << "and on again a second after the focus";

    // Paused game time does not stop the blink.
    engine::Time::SetTimeScale(0);
    // The caret was showing, so it can be dark after these frames only if the blink follows a
    // clock that the time scale does not touch.
    Loop().RunFrames(30);
    renderer.RenderFrame();
    EXPECT_EQ(At(end, 100), Black);
    // The scale is global and would otherwise carry over into whatever runs next.
    engine::Time::SetTimeScale(1);

    // The caret was in its dark half. Moving it starts the blink afresh, so it must show in the
    // very next picture.
    pointer.PressKey(Key::Home, {.shift = true});
    // The caret takes the label's colour, which is why the column at Left is expected red below.
    label.SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_EQ(At(Left, 100), Red) << "the caret moved to the start and shows at once";
    const Color32 selection{0, 0, 128};
    EXPECT_TRUE(Near(At(Left + 5, 113), selection)) << "above the letters, inside the selection";
    // Rows 113 and 86 lie close to the field's top and bottom, so the selection has to fill the
    // height of the field and not just that of the letters.
    EXPECT_TRUE(Near(At(end - 2, 86), selection));
    EXPECT_EQ(At(end + 3, 113), Black) << "past the selection";
    int red = 0;
    for (int x = Left; x < end; ++x) {
        for (int y = 85; y < 115; ++y)
            red += At(x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(red, 40) << "the text draws over the selection";

    pointer.Click(outside);
    Draw();
    EXPECT_EQ(At(Left + 5, 113), Black) << "the selection shows only while focused";
}

TEST_F(InputFieldTest, ALongTextIsClippedToTheFieldAndScrollsToKeepTheCaretInView) {
    AddLabel();
    Focus();
    const std::string text = "abcdefghijklmnopqrstuvwxyz0123456789";
    pointer.Type(text);
    Draw();
    // Guards the premise: the text has to be more than twice as wide as the field, so that it must
    // scroll.
    ASSERT_GT(Advance(text), 2 * (Right - Left));
    // Letters scrolled out on the left or running past the right edge may not light the panel.
    EXPECT_EQ(LitPixels(false), 0);
    EXPECT_GT(LitPixels(true), 100);
    EXPECT_EQ(At(Right - 1, 100), White) << "the caret at the end, at the field's right edge";
    EXPECT_EQ(At(Right - 2, 100), White);

    // A press is read on the text as it is scrolled: near the left edge is a late letter.
    pointer.Click({Left + 1, 100});
    // The scroll that leaves the two columns of the caret just inside the right edge. A text 350
    // wide would be moved by 350 + 2 - 120 = 232.
    const float scroll = static_cast<float>(Advance(text) + 2 - (Right - Left));
    size_t nearest = 0;
    // Finds the boundary nearest to the pressed point, one pixel past the scroll. The text is
    // ASCII, so every byte index is a character boundary.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (std::abs(Advance(text.substr(0, i)) - scroll - 1) <
            std::abs(Advance(text.substr(0, nearest)) - scroll - 1))
            nearest = i;
    }
    EXPECT_EQ(field->CaretPosition(), nearest);
    // Without the scroll taken into account, a press one pixel from the left edge would give an
    // index near 0.
    EXPECT_GT(nearest, 10u);

    pointer.PressKey(Key::Home);
    Draw();
    EXPECT_EQ(At(Left, 100), White) << "back at the start, the caret shows at the left edge";
    EXPECT_EQ(LitPixels(false), 0);
    pointer.Click(outside);
    Draw();
    EXPECT_EQ(LitPixels(false), 0);
    EXPECT_NE(At(Left + 2, 100), White) << "without the focus the text shows from its start";
}

TEST_F(InputFieldTest, AnEmptyFieldDrawsItsPlaceholderAndItsCaretWhereTheLabelAligns) {
    engine::Text& label = AddLabel();
    // Text in the middle gives the caret another place than the left edge, so the test shows that
    // it follows the label's alignment.
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::RectTransform& hint =
        AddRect(field->GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, "Placeholder");
    auto& hintText = hint.GetNode().AddComponent<engine::Text>();
    hintText.SetText("Your name");
    hintText.SetFontSize(FontSize);
    // Green sets the placeholder apart from the white label and caret.
    hintText.SetColor({0, 1, 0, 1});
    field->SetPlaceholder(&hint.GetNode());
    // White is left out by the test on red, so neither the caret nor a typed letter counts.
    const auto green = [&] {
        int lit = 0;
        for (int x = Left; x < Right; ++x) {
            for (int y = 85; y < 115; ++y)
                lit += At(x, y).g > 200 && At(x, y).r < 50 ? 1 : 0;
        }
        return lit;
    };
    Draw();
    EXPECT_GT(green(), 40);

    Focus();
    Draw();
    // With no text to stand after, the caret is at the centre of the field, 40 + 60 = 100.
    EXPECT_EQ(At(100, 100), White) << "the caret in the middle of the empty field";
    pointer.Type("B");
    Draw();
    EXPECT_EQ(green(), 0);
    // A letter b wide starts (120 - b) / 2 into the field and the caret follows b later. With b at
    // 13 the start rounds from 53.5 to 54, which puts the caret at 40 + 54 + 13 = 107.
    const int b = Advance("B");
    EXPECT_EQ(At(Left + static_cast<int>(std::lround((Right - Left - b) / 2.0)) + b, 100), White)
        << "after the centred letter";
}
