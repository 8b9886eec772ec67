#include "client/ui/DialogTemplates.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "client/ui/AutoButton.h"
#include "client/ui/ButtonArt.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/LanguagesListContentView.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/MessageView.h"
#include "client/ui/OptionsContentView.h"
#include "client/ui/UnitInfoContentView.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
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

constexpr Vector2 ReferenceResolution{720, 1280};

constexpr engine::Color Shade{0.05f, 0.04f, 0.07f, 0.62f};
constexpr engine::Color Ink{0.27f, 0.18f, 0.10f};
constexpr engine::Color SoftInk{0.48f, 0.38f, 0.26f};
constexpr engine::Color Warning{0.66f, 0.20f, 0.12f};
constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Steel{0.16f, 0.18f, 0.23f};

constexpr std::string_view Dialogs = "art/dialogs/";
constexpr std::string_view Icons = "art/icons/";

std::string DialogArt(std::string_view name) {
    return std::string(Dialogs) + std::string(name);
}

std::string Icon(std::string_view name) {
    return std::string(Icons) + std::string(name);
}

// A rectangle anchored at one point of its parent (a fraction of it), `position` away.
RectTransform& Place(Node& parent, std::string name, Vector2 anchor, Vector2 size,
                     Vector2 position = {}) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& Centred(Node& parent, std::string name, Vector2 size, Vector2 position = {}) {
    return Place(parent, std::move(name), {0.5f, 0.5f}, size, position);
}

// A rectangle covering its parent but for the insets.
RectTransform& Fill(Node& parent, std::string name, float left = 0, float right = 0, float top = 0,
                    float bottom = 0) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

void Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

// A picture of the art, loaded by resource path; it catches the pointer when asked.
LootSprite& Art(RectTransform& rect, std::string path, bool raycastTarget = false) {
    auto& image = rect.GetNode().AddComponent<engine::Image>();
    image.SetRaycastTarget(raycastTarget);
    auto& sprite = rect.GetNode().AddComponent<LootSprite>();
    sprite.SetResourcePath(std::move(path));
    return sprite;
}

engine::Text& Label(RectTransform& rect, int size, engine::Color color,
                    TextAnchor alignment = TextAnchor::MiddleCenter, bool wrap = false) {
    auto& text = rect.GetNode().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetWrap(wrap);
    text.SetRaycastTarget(false);
    // Long translations shrink rather than spill out of their box.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(size);
    text.SetResizeTextMinSize(size * 3 / 5);
    return text;
}

Localized& Translated(RectTransform& rect, std::optional<std::string> key, int size,
                      engine::Color color, TextAnchor alignment = TextAnchor::MiddleCenter,
                      bool wrap = false) {
    Label(rect, size, color, alignment, wrap);
    auto& localized = rect.GetNode().AddComponent<Localized>();
    localized.SetKey(std::move(key));
    return localized;
}

// The art of a button drawn in its normal, pressed and disabled looks ("Button_Green_Normal",
// ...), and of one drawn in a single look.
ButtonArt::Looks ThreeLooks(const std::string& art) {
    return {DialogArt(art + "_Normal"), DialogArt(art + "_Pressed"), DialogArt(art + "_Disabled")};
}

ButtonArt::Looks OneLook(const std::string& art) {
    return {DialogArt(art), DialogArt(art), DialogArt(art)};
}

// The click sound is AutoButton's; with no image of its own it leaves the look to the art.
engine::Button& ArtButton(RectTransform& rect, ButtonArt::Looks looks) {
    Node& node = rect.GetNode();
    auto& button = node.AddComponent<engine::Button>();
    node.AddComponent<AutoButton>();
    LootSprite& face = Art(Fill(node, "Face"), looks.normal, true);
    node.AddComponent<ButtonArt>().SetLooks(face, std::move(looks));
    return button;
}

// A button with a translated caption and, when `valueSize` is set, a value label of that size
// in the same place: a button shows one or the other.
ButtonWithValue& CaptionButton(RectTransform& rect, ButtonArt::Looks looks, int captionSize,
                               engine::Color color, int valueSize = 0) {
    ArtButton(rect, std::move(looks));
    Node& node = rect.GetNode();
    Localized& caption =
        Translated(Fill(node, "Caption", 14, 14, 6, 12), std::nullopt, captionSize, color);
    engine::Text* value = nullptr;
    if (valueSize > 0) {
        RectTransform& valueRect = Fill(node, "Value", 14, 14, 6, 12);
        value = &Label(valueRect, valueSize, color);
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

void BuildMessageView(Node& root, DialogTemplates::Frame frame) {
    auto& rootRect = root.AddComponent<RectTransform>();
    Stretch(rootRect);
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);

    // Dims what is behind and keeps the pointer from it.
    auto& shade = Fill(root, "Shade").GetNode().AddComponent<engine::Image>();
    shade.SetColor(Shade);

    const FrameArt art = FrameOf(frame);
    Node& window = Centred(root, "Window", art.size).GetNode();
    Art(Fill(window, "Frame"), art.art, true);

    Node& page = Fill(window, "Page", 44, 44, 86, 40).GetNode();
    auto& column = page.AddComponent<engine::VerticalLayoutGroup>();
    column.SetSpacing(10);
    column.SetChildForceExpandHeight(false);
    RectTransform& content = Fill(page, "Content");
    content.GetNode().AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    RectTransform& bar = Fill(page, "Button Bar");
    auto& barSize = bar.GetNode().AddComponent<engine::LayoutElement>();
    barSize.SetMinHeight(116);
    barSize.SetPreferredHeight(116);
    Art(bar, DialogArt("ButtonBar"));
    RectTransform& buttons = Fill(bar.GetNode(), "Buttons");
    auto& row = buttons.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetSpacing(20);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);

    RectTransform& ribbon = Place(window, "Title", {0.5f, 1}, {560, 120}, {0, -6});
    Art(ribbon, DialogArt("TitleRibbon"));
    Localized& title =
        Translated(Centred(ribbon.GetNode(), "Text", {370, 62}, {0, 6}), std::nullopt, 38, Cream);

    RectTransform& close = Place(window, "Close", {1, 1}, {84, 84}, {-26, -26});
    engine::Button& closeButton = ArtButton(close, ThreeLooks("Close"));

    root.AddComponent<MessageView>().SetParts(
        {&canvas, &title, &content, &buttons, &closeButton, &bar.GetNode()});
}

void BuildBarButton(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({288, 104});
    CaptionButton(rect, ThreeLooks("Button_Green"), 34, Cream, 34);
}

void BuildMessageText(Node& root) {
    Stretch(root.AddComponent<RectTransform>());
    Art(Place(root, "Sign", {0.5f, 1}, {72, 72}, {0, -40}), Icon("ICON_Warning"));
    Translated(Fill(root, "Text", 8, 8, 86, 6), std::nullopt, 30, Ink, TextAnchor::MiddleCenter,
               true);
}

// One row of the options: its icon is in the row's art; its name, then its button.
ButtonWithValue& OptionsRow(Node& list, const std::string& name, const std::string& rowArt,
                            const std::string& buttonArt, engine::Color buttonInk) {
    RectTransform& row = Centred(list, name, {560, 100});
    Art(row, DialogArt(rowArt));
    Translated(Fill(row.GetNode(), "Name", 96, 220, 10, 14), name, 32, Ink, TextAnchor::MiddleLeft);
    RectTransform& button = Place(row.GetNode(), "Button", {1, 0.5f}, {188, 80}, {-112, 2});
    return CaptionButton(button, ThreeLooks(buttonArt), 28, buttonInk);
}

void BuildOptionsContent(Node& root) {
    Stretch(root.AddComponent<RectTransform>());
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::MiddleCenter);
    column.SetSpacing(26);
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
    ButtonWithValue& privacy =
        OptionsRow(root, "PrivacyPolicy", "OptionsRow_Privacy", "ButtonSmall_Steel", Steel);
    privacy.Initialize("Open", 0);

    root.AddComponent<OptionsContentView>().SetParts(
        {&music, &sound, &language, privacy.Button(),
         &DialogTemplates::MessageView(DialogTemplates::Frame::Small),
         &DialogTemplates::LanguagesListContent()});
}

void BuildLanguageButton(Node& root, const std::string& art, engine::Color ink) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({500, 88});
    CaptionButton(rect, OneLook(art), 34, ink, 34);
}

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
    Stretch(root.AddComponent<RectTransform>());
    RectTransform& list = Fill(root, "List");
    auto& column = list.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::MiddleCenter);
    column.SetSpacing(18);
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    root.AddComponent<LanguagesListContentView>().SetParts(list, SelectedLanguageButton(),
                                                           NormalLanguageButton());
}

// One fact of the token: its icon in the row's socket, a small heading and the value.
struct InfoRow {
    LootSprite* icon;
    RectTransform* value;
};

InfoRow AddInfoRow(Node& parent, const std::string& heading, Vector2 position) {
    RectTransform& row = Place(parent, heading, {0.5f, 1}, {280, 76}, position);
    Art(row, DialogArt("InfoRow"));
    LootSprite& icon = Art(Centred(row.GetNode(), "Icon", {46, 46}, {-100, 2}), "");
    Translated(Fill(row.GetNode(), "Heading", 76, 14, 8, 40), heading, 18, SoftInk,
               TextAnchor::MiddleLeft);
    RectTransform& value = Fill(row.GetNode(), "Value", 76, 14, 30, 12);
    return {&icon, &value};
}

void BuildUnitInfoContent(Node& root) {
    Stretch(root.AddComponent<RectTransform>());
    UnitInfoContentView::Parts parts;

    RectTransform& stage = Place(root, "Stage", {0.5f, 1}, {300, 300}, {0, -150});
    Art(stage, DialogArt("TokenStage"));
    parts.tokenPicture = &Art(Centred(stage.GetNode(), "Picture", {216, 216}, {0, -4}), "");
    parts.tokenName =
        &Translated(Place(root, "Name", {0.5f, 1}, {560, 52}, {0, -318}), std::nullopt, 42, Ink);
    Node& stat = Place(root, "Stat", {0.5f, 1}, {160, 44}, {0, -366}).GetNode();
    parts.tokenStatIcon = &Art(Place(stat, "Icon", {0, 0.5f}, {44, 42}, {40, 0}), "");
    parts.tokenStat = &Translated(Fill(stat, "Value", 70, 0, 0, 0), std::nullopt, 30, Ink,
                                  TextAnchor::MiddleLeft);

    RectTransform& shards = Place(root, "Shards", {0.5f, 1}, {336, 77}, {0, -436});
    Art(shards, "art/lobby/CardBar_Shards");
    Art(Centred(shards.GetNode(), "Icon", {46, 46}, {-126, 0}), Icon("CUR_Shards"));
    RectTransform& track = Fill(shards.GetNode(), "Track", 62, 22, 28, 28);
    RectTransform& fill = Fill(track.GetNode(), "Fill");
    Art(fill, "art/lobby/CardBar_ShardsFill");
    parts.shardsBar = &fill;
    parts.shardsValue = &Label(Fill(shards.GetNode(), "Value", 62, 22, 14, 16), 26, Cream);

    const InfoRow rarity = AddInfoRow(root, "Rarity", {-146, -528});
    parts.rarityIcon = rarity.icon;
    parts.rarity = &Translated(*rarity.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow camp = AddInfoRow(root, "Camp", {146, -528});
    parts.campIcon = camp.icon;
    parts.camp = &Translated(*camp.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow status = AddInfoRow(root, "Status", {-146, -616});
    parts.statusIcon = status.icon;
    parts.status = &Translated(*status.value, std::nullopt, 26, Ink, TextAnchor::MiddleLeft);
    const InfoRow fame = AddInfoRow(root, "Fame", {146, -616});
    fame.icon->SetResourcePath(Icon("CUR_Fame"));
    parts.fame = &Label(*fame.value, 26, Ink, TextAnchor::MiddleLeft);
    parts.fameLevel = &Label(Fill(fame.value->GetNode(), "Level", 0, 6, 0, 0), 30, Warning,
                             TextAnchor::MiddleRight);

    parts.fameRequired = &Translated(Place(root, "Fame Required", {0.5f, 1}, {560, 40}, {0, -684}),
                                     "Requires_X_Fame_to_get_shards", 24, Warning);

    RectTransform& ability = Place(root, "Ability", {0.5f, 1}, {580, 170}, {0, -800});
    Art(ability, DialogArt("AbilityPlate"));
    parts.abilityPanel = &ability.GetNode();
    parts.abilityIcon = &Art(Centred(ability.GetNode(), "Icon", {92, 92}, {-212, 0}), "");
    parts.abilityName = &Translated(Fill(ability.GetNode(), "Name", 148, 24, 18, 110), "Info", 22,
                                    Cream, TextAnchor::MiddleLeft);
    parts.abilityDescription = &Translated(Fill(ability.GetNode(), "Description", 148, 24, 54, 18),
                                           std::nullopt, 24, Cream, TextAnchor::UpperLeft, true);

    parts.rarityIcons = {Icon("RAR_Common"), Icon("RAR_Rare"), Icon("RAR_Epic"),
                         Icon("RAR_Legendary")};
    parts.campIcons = {Icon("CAMP_Northerners"), Icon("CAMP_Forest"),   Icon("CAMP_Boneyard"),
                       Icon("CAMP_Arena"),       Icon("CAMP_Tutorial"), ""};
    parts.statusIcons = {Icon("STATUS_NotOwned"), Icon("STATUS_Owned"), Icon("STATUS_Upgraded")};
    root.AddComponent<UnitInfoContentView>().SetParts(std::move(parts));
}

}  // namespace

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
