#include "client/lobby/LobbyScene.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/lobby/LobbyPanel.h"
#include "client/lobby/listeners/HeaderEventListener.h"
#include "client/lobby/listeners/MainPanelEventListener.h"
#include "client/lobby/listeners/PagerPanelEventListener.h"
#include "client/lobby/monitors/BattlePanelUdbMonitor.h"
#include "client/lobby/monitors/HeaderUdbMonitor.h"
#include "client/lobby/ui/FameHeaderDisplay.h"
#include "client/lobby/ui/FameMainDisplay.h"
#include "client/lobby/ui/TextValueDisplay.h"
#include "client/scenes/ShakeMe.h"
#include "client/ui/AutoButton.h"
#include "client/ui/ButtonArt.h"
#include "client/ui/DialogTemplates.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/SafeAreaElement.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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
constexpr float HeaderHeight = 132;
constexpr float PagerHeight = 132;
// The pages start below the page title.
constexpr float PagesTop = 236;
// Below the dialogs, which take sorting orders from 0 up on the same layer.
constexpr int HeaderSortingOrder = -1;

// The header bar's lit top, carried up behind the screen's cut-outs.
constexpr engine::Color HeaderCap{0.36f, 0.40f, 0.51f};
constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Ink{0.27f, 0.18f, 0.10f};
constexpr engine::Color SoftInk{0.55f, 0.46f, 0.34f};
constexpr engine::Color Gold{1.0f, 0.83f, 0.30f};

std::string LobbyArt(std::string_view name) {
    return "art/lobby/" + std::string(name);
}

std::string Icon(std::string_view name) {
    return "art/icons/" + std::string(name);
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

// A rectangle covering its parent but for the insets (negative ones reach beyond it).
RectTransform& Fill(Node& parent, std::string name, float left = 0, float right = 0, float top = 0,
                    float bottom = 0) {
    auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

// A picture of the art, loaded by resource path; it catches the pointer when asked.
engine::Image& Art(RectTransform& rect, std::string path, bool raycastTarget = false) {
    auto& image = rect.GetNode().AddComponent<engine::Image>();
    image.SetRaycastTarget(raycastTarget);
    rect.GetNode().AddComponent<LootSprite>().SetResourcePath(std::move(path));
    return image;
}

engine::Text& Label(RectTransform& rect, int size, engine::Color color,
                    TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto& text = rect.GetNode().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    // Long translations and large numbers shrink rather than spill out of their box.
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(size);
    text.SetResizeTextMinSize(size * 3 / 5);
    return text;
}

Localized& Translated(RectTransform& rect, std::optional<std::string> key, int size,
                      engine::Color color, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Label(rect, size, color, alignment);
    auto& localized = rect.GetNode().AddComponent<Localized>();
    localized.SetKey(std::move(key));
    return localized;
}

// A button drawn by its picture, with the click sound; with `pressLook` it also shrinks while
// held and dims while disabled.
engine::Button& PictureButton(RectTransform& rect, std::string art, bool pressLook = true) {
    Node& node = rect.GetNode();
    auto& button = node.AddComponent<engine::Button>();
    if (pressLook) node.AddComponent<engine::CanvasGroup>();
    node.AddComponent<AutoButton>();
    Art(Fill(node, "Face"), std::move(art), true);
    return button;
}

// A button drawn in its normal, pressed and disabled pictures.
engine::Button& LooksButton(RectTransform& rect, const std::string& art) {
    Node& node = rect.GetNode();
    auto& button = node.AddComponent<engine::Button>();
    node.AddComponent<AutoButton>();
    RectTransform& face = Fill(node, "Face");
    Art(face, LobbyArt(art + "_Normal"), true);
    node.AddComponent<ButtonArt>().SetLooks(
        *face.GetNode().GetComponent<LootSprite>(),
        {LobbyArt(art + "_Normal"), LobbyArt(art + "_Pressed"), LobbyArt(art + "_Disabled")});
    return button;
}

// The room the screen's cut-outs take on one side of the safe area's column.
void Inset(Node& column, std::string name, SafeAreaElement::Side side) {
    Node& node = Fill(column, std::move(name)).GetNode();
    node.AddComponent<engine::LayoutElement>().SetPreferredHeight(0);
    node.AddComponent<SafeAreaElement>().SetSide(side);
}

// A star that flies off the fame bar, faded through its group.
void BuildStar(Node& root, const std::string& art) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({48, 48});
    root.AddComponent<engine::CanvasGroup>();
    auto& image = root.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    root.AddComponent<LootSprite>().SetResourcePath(LobbyArt(art));
}

const engine::Template& AddStar() {
    static const engine::Template star("Add Star",
                                       [](Node& root) { BuildStar(root, "FameStarAdd"); });
    return star;
}

const engine::Template& RemoveStar() {
    static const engine::Template star("Remove Star",
                                       [](Node& root) { BuildStar(root, "FameStarRemove"); });
    return star;
}

// What the shops show until the market fills them.
const engine::Template& ShopContent() {
    static const engine::Template content("Shop Content", [](Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
    });
    return content;
}

// A currency's plate: its icon in the socket, the amount in the well, the shop's plus beside.
struct CurrencyPlate {
    TextValueDisplay* display;
    engine::Button* plus;
};

CurrencyPlate AddCurrency(Node& header, const std::string& name, const std::string& icon,
                          float right) {
    RectTransform& plate = Place(header, name, {1, 0.5f}, {170, 54}, {right, 10});
    Art(plate, LobbyArt("HeaderPlate"));
    Art(Centred(plate.GetNode(), "Icon", {44, 44}, {-58, 1}), Icon(icon));
    RectTransform& value = Centred(plate.GetNode(), "Value", {92, 40}, {10, 0});
    Label(value, 30, Cream);
    auto& display = value.GetNode().AddComponent<TextValueDisplay>();
    RectTransform& plus = Place(header, name + " Plus", {1, 0.5f}, {52, 52}, {right + 98, 10});
    return {&display, &PictureButton(plus, LobbyArt("HeaderPlus"))};
}

void BuildHeader(Node& body, engine::Canvas& lobbyCanvas, engine::Node& lobbyRoot) {
    auto& rect = body.AddChild("Header").AddComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, HeaderHeight});
    Node& header = rect.GetNode();
    auto& canvas = header.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(HeaderSortingOrder);

    auto& cap = header.AddChild("Cap").AddComponent<RectTransform>();
    cap.SetAnchors({0, 1}, {1, 1});
    cap.SetPivot({0.5f, 0});
    cap.SetSizeDelta({0, 400});
    cap.SetAnchoredPosition({0, -40});
    cap.GetNode().AddComponent<engine::Image>().SetColor(HeaderCap);
    Art(Fill(header, "Bar"), LobbyArt("HeaderBar"), true);

    RectTransform& fameBar = Place(header, "Header Fame", {0, 0.5f}, {150, 40}, {141, 10});
    Art(fameBar, LobbyArt("HeaderFameBarBack"));
    RectTransform& track = Fill(fameBar.GetNode(), "Track", 22, 10, 11, 11);
    RectTransform& fill = Fill(track.GetNode(), "Fill");
    Art(fill, LobbyArt("HeaderFameBarFill"));
    RectTransform& fameValue = Fill(fameBar.GetNode(), "Value", 26, 8, 2, 2);
    Label(fameValue, 24, Cream);
    auto& fame = fameValue.GetNode().AddComponent<FameHeaderDisplay>();
    fame.SetBar(&fill);
    RectTransform& badge = Place(header, "Fame Badge", {0, 0.5f}, {76, 76}, {48, 12});
    Art(badge, LobbyArt("HeaderFameBadge"));
    engine::Text& fameLevel = Label(Centred(badge.GetNode(), "Level", {44, 36}, {0, -1}), 26, Gold);

    const CurrencyPlate coins = AddCurrency(header, "Coins", "CUR_Coins", -413);
    const CurrencyPlate essence = AddCurrency(header, "Essence", "CUR_Essence", -201);
    RectTransform& options = Place(header, "Options", {1, 0.5f}, {64, 64}, {-42, 10});
    engine::Button& optionsButton = PictureButton(options, Icon("ICON_Settings"));

    header.AddComponent<HeaderUdbMonitor>().SetParts(
        {coins.display, essence.display, &fame, &fameLevel});
    header.AddComponent<HeaderEventListener>().SetParts(
        {coins.plus, essence.plus, &optionsButton,
         &DialogTemplates::MessageView(DialogTemplates::Frame::Medium), &ShopContent(),
         &DialogTemplates::OptionsContent(), &DialogTemplates::BarButton()});
    lobbyRoot.AddComponent<LobbyPanel>().SetCanvases(lobbyCanvas, canvas);
}

// A block of the main page, its centre at that share of the page's height from the bottom, so
// taller screens spread the blocks apart.
RectTransform& Block(Node& page, std::string name, float height, Vector2 size, float x = 0) {
    return Place(page, std::move(name), {0.5f, height}, size, {x, 0});
}

void BuildFame(Node& page, FameMainDisplay& display) {
    FameMainDisplay::Parts parts;
    RectTransform& heading = Block(page, "Fame Value", 0.645f, {170, 56});
    Art(Place(heading.GetNode(), "Icon", {0, 0.5f}, {56, 56}, {40, 0}), Icon("CUR_Fame"));
    parts.value =
        &Label(Fill(heading.GetNode(), "Value", 76, 10, 0, 0), 44, Cream, TextAnchor::MiddleLeft);

    RectTransform& bar = Block(page, "Fame Bar", 0.572f, {636, 72});
    Art(bar, LobbyArt("FameBarBack"));
    RectTransform& track = Centred(bar.GetNode(), "Track", {600, 36});
    engine::Image& fill = Art(Fill(track.GetNode(), "Fill"), LobbyArt("FameBarFill"));
    // The glow lights the fill's upper edge.
    engine::Image& glow = Art(Fill(track.GetNode(), "Glow", 4, 4, 3, 21), LobbyArt("FameBarGlow"));
    parts.bar = &fill;
    parts.image = &glow;

    // Each level's star where the bar's fill reaches that level; the lit star over the dim one.
    constexpr int Levels = 5;
    for (int level = 0; level < Levels; ++level) {
        const float share = static_cast<float>(level) * 0.25f * 0.9455f + 0.0275f;
        const Vector2 at{-300 + 600 * share, 0};
        const std::string name = "Star " + std::to_string(level);
        Node& socket = Centred(bar.GetNode(), name, {72, 72}, at).GetNode();
        Art(Fill(socket, "Off"), LobbyArt("FameStar_Off"));
        RectTransform& on = Fill(socket, "On");
        Art(on, LobbyArt("FameStar_On"));
        parts.stars.push_back(&on.GetNode());
        if (level == 0) continue;
        // The fame that starts this level, on a plate under its star.
        RectTransform& plate =
            Block(page, "Fame Step " + std::to_string(level), 0.5f, {96, 48}, at.x);
        Art(plate, LobbyArt("FameStepPlate"));
        parts.fameLevelValues.push_back(
            &Label(Fill(plate.GetNode(), "Value", 8, 8, 4, 6), 24, Cream));
    }

    auto& spawnArea = bar.GetNode().AddChild("Stars Spawn Area").AddComponent<RectTransform>();
    spawnArea.SetPivot({0, 0});
    spawnArea.SetSizeDelta({600, 160});
    spawnArea.SetAnchoredPosition({-300, -80});
    parts.starsSpawnArea = &spawnArea;
    parts.addStarTemplate = &AddStar();
    parts.removeStarTemplate = &RemoveStar();
    display.SetParts(parts);
}

void BuildMainPage(Node& page) {
    auto& fameDisplay = page.AddComponent<FameMainDisplay>();

    RectTransform& avatar = Block(page, "Avatar", 0.885f, {176, 176});
    Art(avatar, "");
    LootSprite& avatarSprite = *avatar.GetNode().GetComponent<LootSprite>();

    RectTransform& field = Block(page, "Name", 0.737f, {472, 88});
    Art(field, LobbyArt("NameField"), true);
    auto& nameField = field.GetNode().AddComponent<engine::InputField>();
    nameField.SetCharacterLimit(24);
    nameField.SetSelectionColor({0.37f, 0.68f, 1, 0.45f});
    nameField.SetTextComponent(&Label(Fill(field.GetNode(), "Text", 28, 28, 14, 18), 36, Ink));
    RectTransform& placeholder = Fill(field.GetNode(), "Placeholder", 28, 28, 14, 18);
    Translated(placeholder, "TapToChooseAName", 30, SoftInk);
    nameField.SetPlaceholder(&placeholder.GetNode());
    RectTransform& accept = Block(page, "Accept Name", 0.737f, {84, 84}, 290);
    engine::Button& acceptButton = PictureButton(accept, LobbyArt("NameAccept"));
    accept.GetNode().SetActive(false);

    BuildFame(page, fameDisplay);

    // The chest slots' places; the chests themselves come with their panel.
    constexpr int ChestSlots = 4;
    for (int slot = 0; slot < ChestSlots; ++slot) {
        const float x = (static_cast<float>(slot) - 1.5f) * 166;
        RectTransform& place =
            Block(page, "Chest Slot " + std::to_string(slot), 0.32f, {150, 190}, x);
        Art(place, LobbyArt("ChestSlot_Empty"));
        Art(Centred(place.GetNode(), "Place", {112, 112}, {0, 8}),
            LobbyArt("ChestSlot_EmptyPlace"));
    }

    RectTransform& fight = Block(page, "Fight", 0.112f, {440, 170});
    engine::Button& fightButton = LooksButton(fight, "FightButton");
    Translated(Centred(fight.GetNode(), "Caption", {280, 80}, {44, 8}), "Fight", 54, Cream);

    page.AddComponent<MainPanelEventListener>().SetParts(
        {{&accept.GetNode()}, &nameField, &acceptButton, &fightButton});
    page.AddComponent<BattlePanelUdbMonitor>().SetParts({&avatarSprite, &nameField, &fameDisplay});
}

void BuildPager(Node& body) {
    Node& pager = Fill(body, "Pager").GetNode();
    PagerPanelEventListener::Parts parts;
    parts.pageTitles = {"MainScreen", "DeckScreen", "MarketScreen"};

    Node& pages = Fill(pager, "Pages", 0, 0, PagesTop, PagerHeight).GetNode();
    for (const char* name : {"Main Page", "Deck Page", "Market Page"})
        parts.pages.push_back(&Fill(pages, name).GetNode());
    BuildMainPage(*parts.pages[0]);

    RectTransform& title = Place(pager, "Title", {0.5f, 1}, {480, 96}, {0, -HeaderHeight - 54});
    Art(title, LobbyArt("PageTitle"));
    parts.pageTitle =
        &Translated(Centred(title.GetNode(), "Text", {300, 56}, {0, 4}), std::nullopt, 40, Cream);

    RectTransform& strip =
        Place(pager, "Page Buttons", {0.5f, 0}, {720, PagerHeight}, {0, PagerHeight / 2});
    const std::array<const char*, 3> icons{"ICON_Main", "ICON_Deck", "ICON_Market"};
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        RectTransform& rect = Centred(strip.GetNode(), std::string(icons[i]) + " Button",
                                      {240, 128}, {static_cast<float>(i - 1) * 240, 0});
        // The current page's button is disabled but looks like the others: the title names the
        // page.
        parts.pageButtons.push_back(&PictureButton(rect, LobbyArt("PageButton"), false));
        Art(Centred(rect.GetNode(), "Icon", {58, 58}, {0, 6}), Icon(icons[i]));
    }

    RectTransform& hint = Centred(strip.GetNode(), "Tutorial Hint", {64, 64}, {0, 100});
    Art(hint, Icon("ICON_HintArrow"));
    auto& bob = hint.GetNode().AddComponent<ShakeMe>();
    bob.SetDelta({0, 10, 0});
    bob.SetTime(0.9f);
    parts.tutorialHint = &hint.GetNode();

    pager.AddComponent<PagerPanelEventListener>().SetParts(parts);
}

}  // namespace

void LobbyScene::Build(engine::Scene& scene) {
    // Drawn through the main camera, which the main scene keeps for every scene after it.
    Node& root = scene.AddRoot("Canvas");
    auto& canvas = root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    Art(Fill(root, "Background"), LobbyArt("LobbyBackground"));

    Node& safeArea = Fill(root, "Safe Area").GetNode();
    auto& column = safeArea.AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildForceExpandHeight(false);
    Inset(safeArea, "Top Inset", SafeAreaElement::Side::Top);
    Node& body = Fill(safeArea, "Body").GetNode();
    body.AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    Inset(safeArea, "Bottom Inset", SafeAreaElement::Side::Bottom);

    BuildPager(body);
    BuildHeader(body, canvas, root);
}
