/*
 * Builds the node trees of the dialogs and of the pieces that go inside them. Each public function
 * hands out a static engine::Template, a name with a build function that fills an empty root node.
 * A build function gives the root its RectTransform, lays out children through UiLayout and, where
 * a view component runs the result, adds it last and passes it pointers to the finished parts.
 * Texts that depend on the moment are left without a key for the views to fill.
 */
#include "client/ui/DialogTemplates.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/ui/ButtonArt.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/LanguagesListContentView.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "client/ui/OptionsContentView.h"
#include "client/ui/TokenView.h"
#include "client/ui/UiLayout.h"
#include "client/ui/UnitInfoContentView.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Node;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// The fourth number is alpha: at 0.62, a bit over a third of what lies behind still shows.
constexpr engine::Color Shade{0.05f, 0.04f, 0.07f, 0.62f};
constexpr engine::Color Ink{0.27f, 0.18f, 0.10f};
constexpr engine::Color SoftInk{0.48f, 0.38f, 0.26f};
constexpr engine::Color Warning{0.66f, 0.20f, 0.12f};
constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Steel{0.16f, 0.18f, 0.23f};

// The token on the information dialog's stage: its art's pixels at 1.25 canvas units each.
constexpr float TokenStageScale = 125;

constexpr std::string_view Dialogs = "art/dialogs/";
constexpr std::string_view Icons = "art/icons/";

// Takes the bare name: "Close" becomes "art/dialogs/Close".
std::string DialogArt(std::string_view name) {
    return std::string(Dialogs) + std::string(name);
}

std::string Icon(std::string_view name) {
    return std::string(Icons) + std::string(name);
}

// The art of a button drawn in a single look.
ButtonArt::Looks OneLook(const std::string& art) {
    return {DialogArt(art), DialogArt(art), DialogArt(art)};
}

// A button with a translated caption and, when `valueSize` is set, a value label of that size
// in the same place: a button shows one or the other.
ButtonWithValue& CaptionButton(RectTransform& rect, ButtonArt::Looks looks, int captionSize,
                               engine::Color color, int valueSize = 0) {
    // ButtonWithValue::Button looks for the button with GetComponent on its own node, so ArtButton
    // and the ButtonWithValue below must work on the same node.
    UiLayout::ArtButton(rect, std::move(looks));
    Node& node = rect.GetNode();
    Localized& caption = UiLayout::Translated(UiLayout::Fill(node, "Caption", 14, 14, 6, 12),
                                              std::nullopt, captionSize, color);
    // Stays null when no value size is given, which SetLabels accepts as a button without a value
    // label.
    engine::Text* value = nullptr;
    if (valueSize > 0) {
        RectTransform& valueRect = UiLayout::Fill(node, "Value", 14, 14, 6, 12);
        value = &UiLayout::Label(valueRect, valueSize, color);
        // Added switched off, so the value stays as written until something enables the
        // translation.
        valueRect.GetNode().AddComponent<Localized>().SetEnabled(false);
    }
    auto& button = node.AddComponent<ButtonWithValue>();
    button.SetLabels(caption, value);
    return button;
}

// The dialog's frame, sized like its art, with the title ribbon across its top edge.
struct FrameArt {
    std::string art;
    Vector2 size;
};

// Pairs each frame's art with its size in canvas units. The switch has no default, which lets a
// compiler warn when a new Frame has no entry here; a value outside the enum gets an empty art
// path.
FrameArt FrameOf(DialogTemplates::Frame frame) {
    switch (frame) {
        case DialogTemplates::Frame::Small:
            return {DialogArt("Frame_Small"), {620, 480}};
        case DialogTemplates::Frame::Medium:
            return {DialogArt("Frame_Medium"), {660, 760}};
        case DialogTemplates::Frame::Large:
            return {DialogArt("Frame_Large"), {680, 1040}};
    }
    return {};
}

// The root carries the canvas, with the shade and the window under it. The window holds the frame,
// the page, the title and the close button. Only the page has a layout group, so the ribbon and
// the close button keep the places given to them however the content and the bar are arranged.
void BuildMessageView(Node& root, DialogTemplates::Frame frame) {
    auto& rootRect = root.AddComponent<RectTransform>();
    UiLayout::Stretch(rootRect);
    engine::Canvas& canvas = UiLayout::ScaledCanvas(root);

    // Dims what is behind and keeps the pointer from it.
    auto& shade = UiLayout::Fill(root, "Shade").GetNode().AddComponent<engine::Image>();
    shade.SetColor(Shade);

    // The window takes the size of the art, and everything inside is placed relative to the
    // window, so one function serves all three frames.
    const FrameArt art = FrameOf(frame);
    Node& window = UiLayout::Centred(root, "Window", art.size).GetNode();
    UiLayout::Art(UiLayout::Fill(window, "Frame"), art.art, true);

    Node& page = UiLayout::Fill(window, "Page", 44, 44, 86, 40).GetNode();
    auto& column = page.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(10);
    // Spare height is not shared out evenly: it goes to the child with a flexible height, which is
    // the content alone. In the small frame, 480 high, the insets of 86 and 40 leave the page 354;
    // the bar's 116 and the spacing of 10 leave the content 228.
    column.SetChildForceExpandHeight(false);
    RectTransform& content = UiLayout::Fill(page, "Content");
    content.GetNode().AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    RectTransform& bar = UiLayout::Fill(page, "Button Bar");
    auto& barSize = bar.GetNode().AddComponent<engine::LayoutElement>();
    // Equal minimum and preferred heights keep the bar at 116 however much the content asks for.
    barSize.SetMinHeight(116);
    barSize.SetPreferredHeight(116);
    UiLayout::Art(bar, DialogArt("ButtonBar"));
    // The buttons get a node of their own inside the bar, so the row arranges nothing but them,
    // while the bar with its art can be handled as one node.
    RectTransform& buttons = UiLayout::Fill(bar.GetNode(), "Buttons");
    auto& row = buttons.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetSpacing(20);
    // The row places the buttons but leaves their sizes alone, so a bar button keeps the 288 by
    // 104 that its own build function sets.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);

    RectTransform& ribbon = UiLayout::Place(window, "Title", {0.5f, 1}, {560, 120}, {0, -6});
    UiLayout::Art(ribbon, DialogArt("TitleRibbon"));
    Localized& title = UiLayout::Translated(
        UiLayout::Centred(ribbon.GetNode(), "Text", {370, 62}, {0, 6}), std::nullopt, 38, Cream);

    RectTransform& close = UiLayout::Place(window, "Close", {1, 1}, {84, 84}, {-26, -26});
    engine::Button& closeButton =
        UiLayout::ArtButton(close, UiLayout::ThreeLooks(DialogArt("Close")));

    // The parts are told apart by position only. The content and the buttons are both
    // RectTransforms, so swapping them would still compile and put each in the other's place.
    root.AddComponent<MessageView>().SetParts(
        {&canvas, &title, &content, &buttons, &closeButton, &bar.GetNode()});
}

void BuildBarButton(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    // The size has to be set on the root here, because the row that receives the button does not
    // control it.
    rect.SetSizeDelta({288, 104});
    CaptionButton(rect, UiLayout::ThreeLooks(DialogArt("Button_Green")), 34, Cream, 34);
}

// The root gets no view component, just the sign and the text, so whoever fills in the message
// reaches the text through the children.
void BuildMessageText(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    UiLayout::Art(UiLayout::Place(root, "Sign", {0.5f, 1}, {72, 72}, {0, -40}),
                  Icon("ICON_Warning"));
    UiLayout::Translated(UiLayout::Fill(root, "Text", 8, 8, 86, 6), std::nullopt, 30, Ink,
                         TextAnchor::MiddleCenter, true);
}

// One row of the options: its icon is in the row's art; its name, then its button.
ButtonWithValue& OptionsRow(Node& list, const std::string& name, const std::string& rowArt,
                            const std::string& buttonArt, engine::Color buttonInk) {
    // `name` does double duty: it names the node and is the translation key of the label, so
    // renaming a row also changes the text it looks up.
    RectTransform& row = UiLayout::Centred(list, name, {560, 86});
    UiLayout::Art(row, DialogArt(rowArt));
    UiLayout::Translated(UiLayout::Fill(row.GetNode(), "Name", 96, 220, 10, 14), name, 32, Ink,
                         TextAnchor::MiddleLeft);
    RectTransform& button =
        UiLayout::Place(row.GetNode(), "Button", {1, 0.5f}, {188, 80}, {-112, 2});
    // No value size is passed, so these buttons show a caption only.
    return CaptionButton(button, UiLayout::ThreeLooks(DialogArt(buttonArt)), 28, buttonInk);
}

void BuildOptionsContent(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::MiddleCenter);
    column.SetSpacing(10);
    // The rows keep their own 560 by 86. Five of them with four gaps of 10 stand 470 high, centred
    // in the content.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);

    ButtonWithValue& music =
        OptionsRow(root, "Music", "OptionsRow_Music", "ButtonSmall_Teal", Cream);
    ButtonWithValue& sound =
        OptionsRow(root, "Sound", "OptionsRow_Sound", "ButtonSmall_Teal", Cream);
    ButtonWithValue& language =
        OptionsRow(root, "Language", "OptionsRow_Language", "ButtonSmall_Orange", Cream);
    ButtonWithValue& marks =
        OptionsRow(root, "OwnerMarks", "OptionsRow_OwnerMarks", "ButtonSmall_Teal", Cream);
    ButtonWithValue& privacy =
        OptionsRow(root, "PrivacyPolicy", "OptionsRow_Privacy", "ButtonSmall_Steel", Steel);
    // This button's caption never depends on a setting, so it is given here. The button was built
    // without a value label, so the 0 has nowhere to appear.
    privacy.Initialize("Open", 0);

    // The four ButtonWithValue pointers share a type, as do the two templates, so their order here
    // is what tells them apart. The templates are function-local statics, so the pointers stay
    // good while the view lives.
    root.AddComponent<OptionsContentView>().SetParts(
        {&music, &sound, &language, &marks, privacy.Button(),
         &DialogTemplates::MessageView(DialogTemplates::Frame::Small),
         &DialogTemplates::LanguagesListContent()});
}

void BuildLanguageButton(Node& root, const std::string& art, engine::Color ink) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({500, 88});
    // One picture stands for all three states, so the button looks the same when pressed. The
    // caption and the value share one size, as either may be shown in the same place.
    CaptionButton(rect, OneLook(art), 34, ink, 34);
}

// A template's build function takes the root alone, so the art and ink of each kind of language
// button are fixed by a small lambda of its own.
const engine::Template& SelectedLanguageButton() {
    static const engine::Template selected("Language Selected", [](Node& root) {
        BuildLanguageButton(root, "LanguageItem_Selected", Cream);
    });
    return selected;
}

const engine::Template& NormalLanguageButton() {
    static const engine::Template normal(
        "Language", [](Node& root) { BuildLanguageButton(root, "LanguageItem_Normal", Ink); });
    return normal;
}

void BuildLanguagesListContent(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    // The list is left empty here: the view receives it along with the templates it makes the
    // buttons from.
    RectTransform& list = UiLayout::Fill(root, "List");
    auto& column = list.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::MiddleCenter);
    column.SetSpacing(18);
    // Buttons keep their 500 by 88, so three languages with two gaps of 18 take 300 in height.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // Selected first, then normal: both are the same type, so a swap would compile and mark the
    // wrong languages.
    root.AddComponent<LanguagesListContentView>().SetParts(list, SelectedLanguageButton(),
                                                           NormalLanguageButton());
}

// One fact of the token: its icon in the row's socket, a small heading and the value.
struct InfoRow {
    LootSprite* icon;
    RectTransform* value;
};

// The heading is both the node's name and its translation key. The value comes back as a bare
// rectangle, so the caller decides between a translated text, as for the rarity, and a plain
// label, as for the fame.
InfoRow AddInfoRow(Node& parent, const std::string& heading, Vector2 position) {
    RectTransform& row = UiLayout::Place(parent, heading, {0.5f, 1}, {280, 76}, position);
    UiLayout::Art(row, DialogArt("InfoRow"));
    LootSprite& icon =
        UiLayout::Art(UiLayout::Centred(row.GetNode(), "Icon", {46, 46}, {-100, 2}), "");
    UiLayout::Translated(UiLayout::Fill(row.GetNode(), "Heading", 76, 14, 8, 40), heading, 18,
                         SoftInk, TextAnchor::MiddleLeft);
    RectTransform& value = UiLayout::Fill(row.GetNode(), "Value", 76, 14, 30, 12);
    return {&icon, &value};
}

void BuildUnitInfoContent(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    UnitInfoContentView::Parts parts;

    RectTransform& stage = UiLayout::Place(root, "Stage", {0.5f, 1}, {300, 300}, {0, -150});
    UiLayout::Art(stage, DialogArt("TokenStage"));
    Node& token = stage.GetNode().AddChild("Token");
    // By the scale's definition, one unit of the token is 100 pixels of its art and takes 125
    // canvas units. Depth is left at 1.
    token.GetTransform().SetLocalScale({TokenStageScale, TokenStageScale, 1});
    // Build has to run before GetComponent, which picks up the TokenView from the finished node.
    TokenView::Build(token);
    parts.tokenView = token.GetComponent<TokenView>();
    parts.tokenName = &UiLayout::Translated(
        UiLayout::Place(root, "Name", {0.5f, 1}, {560, 52}, {0, -318}), std::nullopt, 42, Ink);

    RectTransform& shards = UiLayout::Place(root, "Shards", {0.5f, 1}, {336, 77}, {0, -436});
    UiLayout::Art(shards, "art/lobby/CardBar_Shards");
    UiLayout::Art(UiLayout::Centred(shards.GetNode(), "Icon", {46, 46}, {-126, 0}),
                  Icon("CUR_Shards"));
    // The view gets the fill, not the track. The track is the fill's parent and spans 336 - 62 -
    // 22 = 252, so a fill sized as a share of its parent is measured against the track, not the
    // whole plate.
    RectTransform& track = UiLayout::Fill(shards.GetNode(), "Track", 62, 22, 28, 28);
    RectTransform& fill = UiLayout::Fill(track.GetNode(), "Fill");
    UiLayout::Art(fill, "art/lobby/CardBar_ShardsFill");
    parts.shardsBar = &fill;
    // Uses the track's side insets, 62 and 22, so the number lies over the bar.
    parts.shardsValue =
        &UiLayout::Label(UiLayout::Fill(shards.GetNode(), "Value", 62, 22, 14, 16), 26, Cream);

    const InfoRow rarity = AddInfoRow(root, "Rarity", {-146, -528});
    parts.rarityIcon = rarity.icon;
    parts.rarity =
        &UiLayout::Translated(*rarity.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow camp = AddInfoRow(root, "Camp", {146, -528});
    parts.campIcon = camp.icon;
    parts.camp = &UiLayout::Translated(*camp.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow status = AddInfoRow(root, "Status", {-146, -616});
    parts.statusIcon = status.icon;
    parts.status =
        &UiLayout::Translated(*status.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow fame = AddInfoRow(root, "Fame", {146, -616});
    // The fame picture is the same for every token, so it is set once here. The other three icons
    // go to the view together with the pictures to choose from.
    fame.icon->SetResourcePath(Icon("CUR_Fame"));
    parts.fame = &UiLayout::Label(*fame.value, 26, Ink, TextAnchor::MiddleLeft);
    // Shares the value's rectangle: the fame stands at the left, the level at the right.
    parts.fameLevel = &UiLayout::Label(UiLayout::Fill(fame.value->GetNode(), "Level", 0, 6, 0, 0),
                                       30, Warning, TextAnchor::MiddleRight);

    parts.fameRequired = &UiLayout::Translated(
        UiLayout::Place(root, "Fame Required", {0.5f, 1}, {560, 40}, {0, -684}),
        "Requires_X_Fame_to_get_shards", 24, Warning);

    RectTransform& ability = UiLayout::Place(root, "Ability", {0.5f, 1}, {580, 170}, {0, -800});
    UiLayout::Art(ability, DialogArt("AbilityPlate"));
    // The icon, name and description are children of this node, so hiding it hides the whole
    // ability at once.
    parts.abilityPanel = &ability.GetNode();
    parts.abilityIcon =
        &UiLayout::Art(UiLayout::Centred(ability.GetNode(), "Icon", {92, 92}, {-212, 0}), "");
    parts.abilityName =
        &UiLayout::Translated(UiLayout::Fill(ability.GetNode(), "Name", 148, 24, 18, 110), "Info",
                              22, Cream, TextAnchor::MiddleLeft);
    parts.abilityDescription =
        &UiLayout::Translated(UiLayout::Fill(ability.GetNode(), "Description", 148, 24, 54, 18),
                              std::nullopt, 24, Cream, TextAnchor::UpperLeft, true);

    // These lists carry no names, so a picture is known by its position alone. Reordering one, or
    // adding in the middle, gives other tokens the wrong icon.
    parts.rarityIcons = {Icon("RAR_Common"), Icon("RAR_Rare"), Icon("RAR_Epic"),
                         Icon("RAR_Legendary")};
    parts.campIcons = {Icon("CAMP_Northerners"), Icon("CAMP_Forest"),   Icon("CAMP_Boneyard"),
                       Icon("CAMP_Arena"),       Icon("CAMP_Tutorial"), ""};
    parts.statusIcons = {Icon("STATUS_NotOwned"), Icon("STATUS_Owned"), Icon("STATUS_Upgraded")};
    root.AddComponent<UnitInfoContentView>().SetParts(std::move(parts));
}

}  // namespace

// The frame is fixed when a template is built, so each size has a template of its own. All three
// are set up on the first call, whichever is asked for, and later calls return the same objects.
const engine::Template& DialogTemplates::MessageView(Frame frame) {
    static const engine::Template small("Message View",
                                        [](Node& root) { BuildMessageView(root, Frame::Small); });
    static const engine::Template medium("Message View",
                                         [](Node& root) { BuildMessageView(root, Frame::Medium); });
    static const engine::Template large("Message View",
                                        [](Node& root) { BuildMessageView(root, Frame::Large); });
    switch (frame) {
        case Frame::Medium:
            return medium;
        case Frame::Large:
            return large;
        case Frame::Small:
            break;
    }
    // Small also answers for a value outside the enum, so the function has a template to return in
    // every case.
    return small;
}

const engine::Template& DialogTemplates::BarButton() {
    static const engine::Template button("Bar Button", BuildBarButton);
    return button;
}

const engine::Template& DialogTemplates::MessageText() {
    static const engine::Template text("Message Text", BuildMessageText);
    return text;
}

// Building this content fetches the small message view and the language list, so the options can
// open both without their caller supplying them.
const engine::Template& DialogTemplates::OptionsContent() {
    static const engine::Template content("Options", BuildOptionsContent);
    return content;
}

const engine::Template& DialogTemplates::LanguagesListContent() {
    static const engine::Template content("Languages", BuildLanguagesListContent);
    return content;
}

const engine::Template& DialogTemplates::UnitInfoContent() {
    static const engine::Template content("Unit Info", BuildUnitInfoContent);
    return content;
}
