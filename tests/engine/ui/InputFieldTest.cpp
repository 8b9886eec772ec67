#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputFixture.h"

using engine::Key;

namespace {

// An input field in the middle of the screen, over a panel that takes clicks elsewhere.
class InputFieldTest : public InputFixture {
protected:
    InputFieldTest() {
        engine::Canvas& canvas = AddCanvas();
        AddImage(canvas.GetNode(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}}, {1, 1, 1, 1}, "Panel");
        engine::Image& box =
            AddImage(canvas.GetNode(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 30}, {}});
        field = &box.GetNode().AddComponent<engine::InputField>();
    }

    void Focus() { pointer.Click(inside); }

    engine::InputField* field = nullptr;
    const engine::Vector2 inside{100, 100};
    const engine::Vector2 outside{20, 20};
};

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
    const auto keys = [](std::vector<Key> pressed, bool shift = false) {
        return [=](Input& in) {
            for (Key key : pressed)
                in.PressKey(key, shift);
        };
    };
    const EditCase cases[] = {
        {"typing goes in at the end", "", 0, [](Input& in) { in.Type("héllo"); }, "héllo", "", 6},
        {"arrows step over whole characters", "héllo", 0,
         keys({Key::Left, Key::Left, Key::Left, Key::Left}), "héllo", "", 1},
        {"backspace and delete remove a character", "héllo", 0,
         [](Input& in) {
             in.PressKey(Key::Home);
             in.PressKey(Key::Right);
             in.PressKey(Key::Right);
             in.PressKey(Key::Backspace);
             in.PressKey(Key::Delete);
         },
         "hlo", "", 1},
        {"shift extends the selection and typing replaces it", "abcdef", 0,
         [](Input& in) {
             in.PressKey(Key::Home);
             in.PressKey(Key::Right);
             in.PressKey(Key::Right, true);
             in.PressKey(Key::Right, true);
             in.Type("X");
         },
         "aXdef", "", 2},
        {"an arrow without shift ends the selection at its edge", "abcd", 0,
         [](Input& in) {
             in.PressKey(Key::Left, true);
             in.PressKey(Key::Left, true);
             in.PressKey(Key::Left);
         },
         "abcd", "", 2},
        {"shift with home selects to the start", "abc", 0, keys({Key::Home}, true), "abc", "abc",
         0},
        {"backspace removes the selection", "abc", 0,
         [](Input& in) {
             in.PressKey(Key::Home, true);
             in.PressKey(Key::Backspace);
         },
         "", "", 0},
        {"the character limit cuts what is typed", "abc", 5, [](Input& in) { in.Type("defgh"); },
         "abcde", "", 5},
        {"a replaced selection makes room", "abcde", 5,
         [](Input& in) {
             in.PressKey(Key::Left, true);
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
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        field->SetCharacterLimit(c.characterLimit);
        field->SetText(c.start);
        Focus();
        c.edit(pointer);
        EXPECT_EQ(field->Text(), c.text);
        EXPECT_EQ(field->SelectedText(), c.selected);
        EXPECT_EQ(field->CaretPosition(), c.caret);
        pointer.Click(outside);
    }
}

TEST_F(InputFieldTest, FocusComesWithAPressOnTheFieldAndGoesWithAPressElsewhere) {
    std::vector<std::string> heard;
    auto select = field->OnSelect.Subscribe([&] { heard.push_back("select"); });
    auto end = field->OnEndEdit.Subscribe([&](const std::string& text) {
        heard.push_back("end " + text);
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
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "end Bram", "deselect"}));

    heard.clear();
    Focus();
    pointer.PressKey(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(heard, (std::vector<std::string>{"select", "end Bram", "by return", "deselect"}));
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
    field->GetNode().SetActive(false);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(input.Focused(), nullptr);
}

TEST_F(InputFieldTest, TheLabelShowsTheTextAndThePlaceholderShowsWhileItIsEmpty) {
    auto& label = AddRect(field->GetNode(), {}).GetNode().AddComponent<engine::Text>();
    engine::Node& placeholder = AddRect(field->GetNode(), {}, "Placeholder").GetNode();
    field->SetTextComponent(&label);
    field->SetPlaceholder(&placeholder);
    Loop().RunFrame();
    EXPECT_TRUE(placeholder.ActiveSelf());

    Focus();
    pointer.Type("<b>x</b>");
    Loop().RunFrame();
    EXPECT_EQ(label.GetText(), "<b>x</b>");
    EXPECT_FALSE(label.SupportRichText());
    EXPECT_FALSE(placeholder.ActiveSelf());

    field->SetText("");
    Loop().RunFrame();
    EXPECT_EQ(label.GetText(), "");
    EXPECT_TRUE(placeholder.ActiveSelf());
}
