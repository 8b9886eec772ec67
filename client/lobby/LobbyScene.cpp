/*
 * Builds the lobby's node tree in code: a canvas, a background, and a safe-area column whose body
 * holds the pager with its three pages and the header over them. Control runs top down from
 * LobbyScene::Build, with one function per part; each creates its nodes first and then hands their
 * addresses to views, monitors and listeners through SetParts. Those addresses come from
 * references returned earlier, so the code relies on a component staying in place while others are
 * added. No user data is filled in here: that is left to the components that receive the parts.
 * Art names go through the LobbyTemplates helpers, which also supply the templates for repeated
 * pieces.
 */
#include "client/lobby/LobbyScene.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/lobby/LobbyPanel.h"
#include "client/lobby/LobbyTemplates.h"
#include "client/lobby/listeners/DeckPanelEventListener.h"
#include "client/lobby/listeners/DeckPanelListEventListener.h"
#include "client/lobby/listeners/HeaderEventListener.h"
#include "client/lobby/listeners/MainPanelEventListener.h"
#include "client/lobby/listeners/PagerPanelEventListener.h"
#include "client/lobby/monitors/BattlePanelUdbMonitor.h"
#include "client/lobby/monitors/DeckPanelUdbMonitor.h"
#include "client/lobby/monitors/HeaderUdbMonitor.h"
#include "client/lobby/monitors/MarketPanelUdbMonitor.h"
#include "client/lobby/ui/AdQuestView.h"
#include "client/lobby/ui/ChestPanel.h"
#include "client/lobby/ui/ChestsPanel.h"
#include "client/lobby/ui/FameHeaderDisplay.h"
#include "client/lobby/ui/FameMainDisplay.h"
#include "client/lobby/ui/ProductView.h"
#include "client/lobby/ui/TextValueDisplay.h"
#include "client/lobby/ui/TokenHandView.h"
#include "client/lobby/ui/WinStrikeQuestView.h"
#include "client/scenes/ShakeMe.h"
#include "client/ui/AutoButton.h"
#include "client/ui/DialogTemplates.h"
#include "client/ui/LootSprite.h"
#include "client/ui/SafeAreaElement.h"
#include "client/ui/UiLayout.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "protocol/model/C.h"

namespace {

using engine::Node;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// Both heights are shared: HeaderHeight sizes the bar and places the page title under it,
// PagerHeight sizes the button strip and is the pages' bottom inset. PagesTop has to follow
// HeaderHeight by hand. The title's centre is 54 below the header and it is 96 high, so it covers
// 138 to 234 from the top, and 236 leaves 2 units before the pages.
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
    return LobbyTemplates::LobbyArt(name);
}

std::string Icon(std::string_view name) {
    return LobbyTemplates::Icon(name);
}

engine::Button& PictureButton(RectTransform& rect, std::string art, bool pressLook = true) {
    return LobbyTemplates::PictureButton(rect, std::move(art), pressLook);
}

// The room the screen's cut-outs take on one side of the safe area's column.
void Inset(Node& column, std::string name, SafeAreaElement::Side side) {
    Node& node = UiLayout::Fill(column, std::move(name)).GetNode();
    node.AddComponent<engine::LayoutElement>().SetPreferredHeight(0);
    node.AddComponent<SafeAreaElement>().SetSide(side);
}

// A star that flies off the fame bar, faded through its group.
void BuildStar(Node& root, const std::string& art) {
    auto& rect = root.AddComponent<RectTransform>();
    // Both anchors are the parent's lower left corner, so a star's position counts right and up
    // from there. That matches the spawn area in BuildFame, whose pivot is the same corner.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({48, 48});
    root.AddComponent<engine::CanvasGroup>();
    UiLayout::Art(rect, LobbyArt(art));
}

const engine::Template& AddStar() {
    // A function-local static is made on the first call and keeps its address until the program
    // ends, so BuildFame can pass a plain pointer to it and each rebuild of the lobby uses the
    // same template.
    static const engine::Template star("Add Star",
                                       [](Node& root) { BuildStar(root, "FameStarAdd"); });
    return star;
}

const engine::Template& RemoveStar() {
    static const engine::Template star("Remove Star",
                                       [](Node& root) { BuildStar(root, "FameStarRemove"); });
    return star;
}

// A currency's plate: its icon in the socket, the amount in the well, the shop's plus beside.
struct CurrencyPlate {
    TextValueDisplay* display;
    engine::Button* plus;
};

CurrencyPlate AddCurrency(Node& header, const std::string& name, const std::string& icon,
                          float right, const char* tag) {
    // The pieces meet inside the 170 wide plate, measured from its centre: the 44 wide icon at -58
    // covers -80 to -36, and the 92 wide value at 10 covers -36 to 56. Widening one of them means
    // moving the other.
    RectTransform& plate = UiLayout::Place(header, name, {1, 0.5f}, {170, 54}, {right, 10});
    UiLayout::Art(plate, LobbyArt("HeaderPlate"));
    UiLayout::Art(UiLayout::Centred(plate.GetNode(), "Icon", {44, 44}, {-58, 1}), Icon(icon));
    RectTransform& value = UiLayout::Centred(plate.GetNode(), "Value", {92, 40}, {10, 0});
    UiLayout::Label(value, 30, Cream);
    // Where the bought coins and essence fly to.
    value.GetNode().SetTag(tag);
    auto& display = value.GetNode().AddComponent<TextValueDisplay>();
    // The plus is a child of the header, not of the plate, so its offset is counted from the
    // header's right edge too. 98 puts its centre 13 units past the plate's right end, which lies
    // 85 from the plate's centre.
    RectTransform& plus =
        UiLayout::Place(header, name + " Plus", {1, 0.5f}, {52, 52}, {right + 98, 10});
    return {&display, &PictureButton(plus, LobbyArt("HeaderPlus"))};
}

void BuildHeader(Node& body, engine::Canvas& lobbyCanvas, engine::Node& lobbyRoot) {
    auto& rect = body.AddChild("Header").AddComponent<RectTransform>();
    // Stretched over the body's width and hung from its top edge: the anchors span the full width,
    // so a width delta of 0 means exactly as wide as the body, and the top pivot makes the height
    // grow downwards.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, HeaderHeight});
    Node& header = rect.GetNode();
    // A canvas of its own lets the header be sorted apart from the pages, which stay on the
    // lobby's canvas. Only the order within the layer is set here; LobbyPanel::Start turns the
    // sorting override on and picks the layer.
    auto& canvas = header.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(HeaderSortingOrder);

    auto& cap = header.AddChild("Cap").AddComponent<RectTransform>();
    cap.SetAnchors({0, 1}, {1, 1});
    // With its pivot at the bottom and an offset of -40, the 400 high cap reaches from 40 below
    // the header's top edge to 360 above it. The 40 units of overlap leave no gap at the seam, and
    // the bar, added next, is drawn over them.
    cap.SetPivot({0.5f, 0});
    cap.SetSizeDelta({0, 400});
    cap.SetAnchoredPosition({0, -40});
    cap.GetNode().AddComponent<engine::Image>().SetColor(HeaderCap);
    UiLayout::Art(UiLayout::Fill(header, "Bar"), LobbyArt("HeaderBar"), true);

    // The bar and the badge overlap on purpose. The bar covers 66 to 216 from the left edge and
    // the badge, added later and so drawn on top, covers 10 to 86. The track's inset of 22 and the
    // value's of 26 start them at 88 and 92, just clear of the badge.
    RectTransform& fameBar =
        UiLayout::Place(header, "Header Fame", {0, 0.5f}, {150, 40}, {141, 10});
    UiLayout::Art(fameBar, LobbyArt("HeaderFameBarBack"));
    RectTransform& track = UiLayout::Fill(fameBar.GetNode(), "Track", 22, 10, 11, 11);
    RectTransform& fill = UiLayout::Fill(track.GetNode(), "Fill");
    UiLayout::Art(fill, LobbyArt("HeaderFameBarFill"));
    RectTransform& fameValue = UiLayout::Fill(fameBar.GetNode(), "Value", 26, 8, 2, 2);
    UiLayout::Label(fameValue, 24, Cream);
    auto& fame = fameValue.GetNode().AddComponent<FameHeaderDisplay>();
    fame.SetBar(&fill);
    RectTransform& badge = UiLayout::Place(header, "Fame Badge", {0, 0.5f}, {76, 76}, {48, 12});
    UiLayout::Art(badge, LobbyArt("HeaderFameBadge"));
    engine::Text& fameLevel =
        UiLayout::Label(UiLayout::Centred(badge.GetNode(), "Level", {44, 36}, {0, -1}), 26, Gold);

    // The offsets pack the row from the right edge with 3 units between groups. The coins' plus
    // ends at -289 and the essence plate starts at -286; the essence plus ends at -77 and the
    // options button starts at -74. A change to a plate's width or the plus's offset has to be
    // carried through these numbers.
    const CurrencyPlate coins =
        AddCurrency(header, "Coins", "CUR_Coins", -413, ProductView::CoinsValueTag);
    const CurrencyPlate essence =
        AddCurrency(header, "Essence", "CUR_Essence", -201, ProductView::EssenceValueTag);
    RectTransform& options = UiLayout::Place(header, "Options", {1, 0.5f}, {64, 64}, {-42, 10});
    engine::Button& optionsButton = PictureButton(options, Icon("ICON_Settings"));

    // The header's parts are split by direction: the monitor gets the displays it writes to, the
    // listener gets the buttons it hears and the templates for what they open. Both lists are
    // positional, so their order must stay that of the receiving Parts.
    header.AddComponent<HeaderUdbMonitor>().SetParts(
        {coins.display, essence.display, &fame, &fameLevel});
    header.AddComponent<HeaderEventListener>().SetParts(
        {coins.plus, essence.plus, &optionsButton,
         &DialogTemplates::MessageView(DialogTemplates::Frame::Large),
         &LobbyTemplates::PopupShopContent(), &DialogTemplates::OptionsContent(),
         &DialogTemplates::BarButton()});
    // The panel sits on the lobby's root although one of its canvases is the header's. The
    // canvases must be set before LobbyPanel::Start runs, since Start skips a missing canvas and
    // does not come back to it.
    lobbyRoot.AddComponent<LobbyPanel>().SetCanvases(lobbyCanvas, canvas);
}

// A block of the main page, its centre at that share of the page's height from the bottom, so
// taller screens spread the blocks apart.
RectTransform& Block(Node& page, std::string name, float height, Vector2 size, float x = 0) {
    // Only the spacing follows the page, not the sizes, and there is no vertical offset to add.
    // For example, the blocks at 0.645 and 0.572 have centres 58.4 units apart on a page 800 high
    // and 73 on one 1000 high.
    return UiLayout::Place(page, std::move(name), {0.5f, height}, size, {x, 0});
}

// Fills one Parts step by step and hands it over at the end, so the display gets the heading, bar,
// stars, level plates and star templates together. The display itself was created by
// BuildMainPage, which also passes it to the page's monitor.
void BuildFame(Node& page, FameMainDisplay& display) {
    FameMainDisplay::Parts parts;
    RectTransform& heading = Block(page, "Fame Value", 0.645f, {170, 56});
    UiLayout::Art(UiLayout::Place(heading.GetNode(), "Icon", {0, 0.5f}, {56, 56}, {40, 0}),
                  Icon("CUR_Fame"));
    parts.value = &UiLayout::Label(UiLayout::Fill(heading.GetNode(), "Value", 76, 10, 0, 0), 44,
                                   Cream, TextAnchor::MiddleLeft);

    RectTransform& bar = Block(page, "Fame Bar", 0.572f, {636, 72});
    UiLayout::Art(bar, LobbyArt("FameBarBack"));
    RectTransform& track = UiLayout::Centred(bar.GetNode(), "Track", {600, 36});
    // Image() gives a pointer that is dereferenced at once, so this needs Art to have put an image
    // on the node already.
    engine::Image& fill =
        *UiLayout::Art(UiLayout::Fill(track.GetNode(), "Fill"), LobbyArt("FameBarFill")).Image();
    // The glow lights the fill's upper edge.
    engine::Image& glow = *UiLayout::Art(UiLayout::Fill(track.GetNode(), "Glow", 4, 4, 3, 21),
                                         LobbyArt("FameBarGlow"))
                               .Image();
    // Mind the member names: bar takes the fill's image, not the bar's back, and image takes the
    // glow.
    parts.bar = &fill;
    parts.image = &glow;

    // Each level's star where the bar's fill reaches that level; the lit star over the dim one.
    constexpr int Levels = 5;
    for (int level = 0; level < Levels; ++level) {
        // The share maps the levels onto the 600 wide track, short of both its ends: level 0 gives
        // 0.0275 and x = -283.5, level 2 gives 0.50025 and x = 0.15, level 4 gives 0.973 and x =
        // 283.8. The stars are thus about 142 units apart.
        const float share = static_cast<float>(level) * 0.25f * 0.9455f + 0.0275f;
        const Vector2 at{-300 + 600 * share, 0};
        const std::string name = "Star " + std::to_string(level);
        Node& socket = UiLayout::Centred(bar.GetNode(), name, {72, 72}, at).GetNode();
        UiLayout::Art(UiLayout::Fill(socket, "Off"), LobbyArt("FameStar_Off"));
        RectTransform& on = UiLayout::Fill(socket, "On");
        UiLayout::Art(on, LobbyArt("FameStar_On"));
        // Only the lit star is handed over; the dim one beneath stays as it is and shows when the
        // lit one is hidden. Stars are stored by level, from 0.
        parts.stars.push_back(&on.GetNode());
        if (level == 0) continue;
        // The fame that starts this level, on a plate under its star.
        RectTransform& plate =
            Block(page, "Fame Step " + std::to_string(level), 0.5f, {96, 48}, at.x);
        UiLayout::Art(plate, LobbyArt("FameStepPlate"));
        parts.fameLevelValues.push_back(
            &UiLayout::Label(UiLayout::Fill(plate.GetNode(), "Value", 8, 8, 4, 6), 24, Cream));
    }

    auto& spawnArea = bar.GetNode().AddChild("Stars Spawn Area").AddComponent<RectTransform>();
    // As wide as the 600 track and with its pivot at the lower left corner, so x along the area
    // equals the distance along the track. It is 160 high against the bar's 72, which leaves room
    // above and below the bar.
    spawnArea.SetPivot({0, 0});
    spawnArea.SetSizeDelta({600, 160});
    spawnArea.SetAnchoredPosition({-300, -80});
    parts.starsSpawnArea = &spawnArea;
    parts.addStarTemplate = &AddStar();
    parts.removeStarTemplate = &RemoveStar();
    display.SetParts(parts);
}

// A quest panel's foot: its recharge countdown, and in the same place its reward button.
struct QuestFoot {
    Node* countdown;
    Localized* countdownText;
    Node* button;
};

QuestFoot AddQuestFoot(Node& quest, const char* buttonName, const char* buttonArt,
                       const char* captionKey) {
    // The countdown and the button share an anchor and an offset, so they would cover each other
    // if both were shown. Both are left active here; the quest's view receives the two nodes and
    // so can switch between them.
    RectTransform& countdown = UiLayout::Place(quest, "Countdown", {0.5f, 0}, {200, 40}, {0, 34});
    UiLayout::Art(UiLayout::Place(countdown.GetNode(), "Clock", {0, 0.5f}, {30, 30}, {30, 0}),
                  Icon("ICON_Clock"));
    // The text starts at 50 to clear the clock, which is 30 wide around 30 and so ends at 45.
    Localized& text = UiLayout::Translated(UiLayout::Fill(countdown.GetNode(), "Text", 50, 0, 0, 0),
                                           "Countdown", 26, Cream);
    RectTransform& button = UiLayout::Place(quest, buttonName, {0.5f, 0}, {190, 56}, {0, 34});
    UiLayout::ArtButton(button, UiLayout::ThreeLooks(std::string("art/dialogs/") + buttonArt));
    UiLayout::Translated(UiLayout::Fill(button.GetNode(), "Caption", 8, 8, 4, 8), captionKey, 22,
                         Cream);
    return {&countdown.GetNode(), &text, &button.GetNode()};
}

// The win-strike quest left of the avatar, the advertisement quest right of it.
void BuildQuests(Node& page) {
    constexpr Vector2 QuestSize{226, 150};
    constexpr int Markers = 6;
    RectTransform& strike = Block(page, "Strike Quest", 0.885f, QuestSize, -240);
    UiLayout::Art(strike, LobbyArt("QuestStrikePanel"));
    Node& s = strike.GetNode();
    WinStrikeQuestView::Parts parts;
    parts.caption = &UiLayout::Translated(
        UiLayout::Place(s, "Caption", {0.5f, 1}, {200, 40}, {0, -30}), "WinStrike", 24, Cream);
    RectTransform& bar = UiLayout::Place(s, "Progress", {0.5f, 0.5f}, {164, 30}, {-18, -6});
    parts.progressBar = UiLayout::Art(bar, LobbyArt("StrikeBar")).Image();
    parts.outline = UiLayout::Art(UiLayout::Fill(bar.GetNode(), "Outline", -4, -4, -4, -4),
                                  LobbyArt("StrikeOutline"))
                        .Image();
    for (int i = 0; i < Markers; ++i) {
        // Half the marker count less a half centres the row: with 6 markers x runs from -62.5 to
        // 62.5 in steps of 25. At 22 wide they reach 73.5 to each side, inside the 164 wide bar.
        // Markers and the 2.5 have to change together.
        const Vector2 at{(static_cast<float>(i) - 2.5f) * 25, 0};
        RectTransform& off =
            UiLayout::Centred(bar.GetNode(), "Off " + std::to_string(i), {22, 22}, at);
        UiLayout::Art(off, LobbyArt("StrikeMarker_Off"));
        // The lit marker is a child of the dim one, unlike the fame stars, where both are children
        // of a socket. Hiding the dim marker would therefore hide the lit one as well.
        RectTransform& on = UiLayout::Centred(off.GetNode(), "On", {22, 22});
        UiLayout::Art(on, LobbyArt("StrikeMarker_On"));
        parts.progressOff.emplace_back(&off.GetNode());
        parts.progressOn.emplace_back(&on.GetNode());
    }
    const QuestFoot strikeFoot = AddQuestFoot(s, "Get Reward", "ButtonSmall_Green", "GetReward");
    parts.countdown = strikeFoot.countdown;
    parts.countdownText = strikeFoot.countdownText;
    parts.getRewardPanel = strikeFoot.button;
    // The foot returns nodes, so the button component is looked up again; ArtButton put it on that
    // same node in AddQuestFoot.
    parts.getRewardButton = strikeFoot.button->GetComponent<engine::Button>();
    parts.rankColors = {engine::Color{0.62f, 0.66f, 0.72f}, engine::Color{0.36f, 0.62f, 1.0f},
                        engine::Color{0.72f, 0.42f, 0.95f}, engine::Color{1.0f, 0.66f, 0.20f}};
    parts.messageViewTemplate = &DialogTemplates::MessageView(DialogTemplates::Frame::Large);
    parts.unitInfoContentTemplate = &DialogTemplates::UnitInfoContent();
    parts.buttonTemplate = &DialogTemplates::BarButton();
    s.AddComponent<WinStrikeQuestView>().SetParts(std::move(parts));

    RectTransform& adQuest = Block(page, "Ad Quest", 0.885f, QuestSize, 240);
    UiLayout::Art(adQuest, LobbyArt("QuestAdPanel"));
    Node& a = adQuest.GetNode();
    AdQuestView::Parts ad;
    // The panel's art has the video's socket on its right.
    RectTransform& amount = UiLayout::Place(a, "Amount", {0, 1}, {140, 56}, {82, -44});
    RectTransform& drop =
        UiLayout::Place(amount.GetNode(), "Essence Drop", {0, 0.5f}, {40, 40}, {22, 0});
    UiLayout::Art(drop, Icon("CUR_Essence"));
    // This is the drop shown in the panel beside the amount. The template set further down is a
    // separate thing, from which more drops can be made.
    ad.essenceProjectile = &drop.GetNode();
    ad.value = &UiLayout::Label(UiLayout::Fill(amount.GetNode(), "Value", 44, 0, 0, 0), 34, Cream,
                                TextAnchor::MiddleLeft);
    const QuestFoot adFoot = AddQuestFoot(a, "Watch", "ButtonSmall_Orange", "Claim");
    ad.countdown = adFoot.countdown;
    ad.countdownText = adFoot.countdownText;
    ad.getRewardPanel = adFoot.button;
    ad.getRewardButton = adFoot.button->GetComponent<engine::Button>();
    ad.essenceProjectileTemplate = &LobbyTemplates::EssenceProjectile();
    a.AddComponent<AdQuestView>().SetParts(std::move(ad));
}

void BuildMainPage(Node& page) {
    // Created before the blocks because two later steps need it: BuildFame fills it and the
    // monitor at the end of this function is given it.
    auto& fameDisplay = page.AddComponent<FameMainDisplay>();

    RectTransform& avatar = Block(page, "Avatar", 0.885f, {176, 176});
    LootSprite& avatarSprite = UiLayout::Art(avatar, "");

    RectTransform& field = Block(page, "Name", 0.737f, {472, 88});
    UiLayout::Art(field, LobbyArt("NameField"), true);
    auto& nameField = field.GetNode().AddComponent<engine::InputField>();
    nameField.SetCharacterLimit(24);
    nameField.SetSelectionColor({0.37f, 0.68f, 1, 0.45f});
    // The text and the placeholder use the same insets, so the hint stands exactly where the typed
    // name will appear, in a softer colour. If one is moved, move the other.
    nameField.SetTextComponent(
        &UiLayout::Label(UiLayout::Fill(field.GetNode(), "Text", 28, 28, 14, 18), 36, Ink));
    RectTransform& placeholder = UiLayout::Fill(field.GetNode(), "Placeholder", 28, 28, 14, 18);
    UiLayout::Translated(placeholder, "TapToChooseAName", 30, SoftInk);
    nameField.SetPlaceholder(&placeholder.GetNode());
    RectTransform& accept = Block(page, "Accept Name", 0.737f, {84, 84}, 290);
    engine::Button& acceptButton = PictureButton(accept, LobbyArt("NameAccept"));
    // Hidden from the start, and its node is handed to MainPanelEventListener below. It shares the
    // field's height on the page: the field ends 236 right of the centre and the button starts at
    // 248.
    accept.GetNode().SetActive(false);

    BuildFame(page, fameDisplay);
    BuildQuests(page);

    constexpr int ChestSlots = 4;
    std::vector<engine::Handle<ChestPanel>> slots;
    for (int slot = 0; slot < ChestSlots; ++slot) {
        // Centres four slots on the page: x is -249, -83, 83 and 249, with 16 units between the
        // 150 wide slots. The 1.5 is half of ChestSlots less a half, so it has to change with the
        // count.
        const float x = (static_cast<float>(slot) - 1.5f) * 166;
        RectTransform& place =
            Block(page, "Chest Slot " + std::to_string(slot), 0.32f, {150, 190}, x);
        Node& chest = LobbyTemplates::ChestSlot().Instantiate(&place.GetNode());
        // ChestPanel is the component BuildChestSlot adds last to the template's root, so it is
        // found on the node that Instantiate returns. Slots are stored from left to right.
        slots.emplace_back(chest.GetComponent<ChestPanel>());
    }
    auto& chestsPanel = page.AddComponent<ChestsPanel>();
    chestsPanel.SetChestPanels(std::move(slots));

    RectTransform& fight = Block(page, "Fight", 0.112f, {440, 170});
    engine::Button& fightButton =
        UiLayout::ArtButton(fight, UiLayout::ThreeLooks(LobbyArt("FightButton")));
    UiLayout::Translated(UiLayout::Centred(fight.GetNode(), "Caption", {280, 80}, {44, 8}), "Fight",
                         54, Cream);

    // The listener and the monitor come last because they take parts from all over the page. The
    // name field goes to both: one reacts to the user's input, the other shows the stored data.
    page.AddComponent<MainPanelEventListener>().SetParts(
        {{&accept.GetNode()}, &nameField, &acceptButton, &fightButton});
    page.AddComponent<BattlePanelUdbMonitor>().SetParts(
        {&avatarSprite, &nameField, &fameDisplay, &chestsPanel});
}

void BuildDeckPage(Node& page) {
    constexpr float HandHeight = 100;
    constexpr float HandTokenScale = 36;
    // The bottom inset is the hand's height, so the list ends where the hand starts and the two
    // never overlap.
    RectTransform& list = UiLayout::Fill(page, "Token List", 10, 10, 0, HandHeight);
    // Alpha is 0, so the image gives the list a graphic over its whole area while the background
    // still shows through.
    list.GetNode().AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    list.GetNode().AddComponent<DeckPanelListEventListener>();
    auto& column = list.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::UpperCenter);
    // The column sets the width of the camp sections but not their height, so each section keeps
    // the height BuildCampSection gives it.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);

    DeckPanelUdbMonitor::Parts parts;
    parts.tokensListTransform = &list.GetNode();
    parts.campViewTemplate = &LobbyTemplates::CampSection();
    RectTransform& hand =
        UiLayout::Place(page, "Hand", {0.5f, 0}, {700, HandHeight}, {0, HandHeight / 2});
    for (int i = 0; i < C::DeckSizeMax; ++i) {
        // The slots and the deck selectors share the 700 wide hand. Slots are 80 apart from -296;
        // the sixth would end at 143, just before the first selector starts at 149, and a seventh
        // would run into it. Check this before raising DeckSizeMax.
        RectTransform& slot = UiLayout::Centred(hand.GetNode(), "Hand Slot " + std::to_string(i),
                                                {78, 78}, {-296 + static_cast<float>(i) * 80, 0});
        UiLayout::Art(slot, LobbyArt("HandSlot"), true);
        auto& view = slot.GetNode().AddComponent<TokenHandView>();
        view.SetTokenView(LobbyTemplates::Token(
            UiLayout::Centred(slot.GetNode(), "Token", {70, 70}, {0, 6}).GetNode(),
            HandTokenScale));
        parts.tokenHandViews.emplace_back(&view);
    }
    std::vector<engine::Handle<engine::Button>> selectors;
    for (int deck = 0; deck < C::DecksCount; ++deck) {
        // Decks count from 0 in the code but from 1 in node and art names: deck 0 is "Deck 1" with
        // DeckSelector_1. The centres run 176, 234, 292, so a fourth selector would pass the
        // hand's right edge at 350.
        RectTransform& selector =
            UiLayout::Centred(hand.GetNode(), "Deck " + std::to_string(deck + 1), {54, 46},
                              {176 + static_cast<float>(deck) * 58, 0});
        selectors.emplace_back(
            &PictureButton(selector, LobbyArt("DeckSelector_" + std::to_string(deck + 1))));
    }
    // The monitor's parts take a copy and the listener then takes the vector itself. This line
    // must stay before the move, or the monitor would get a moved-from list.
    parts.deckSelectors = selectors;
    page.AddComponent<DeckPanelEventListener>().SetDeckSelectors(std::move(selectors));
    page.AddComponent<DeckPanelUdbMonitor>().SetParts(std::move(parts));
}

void BuildMarketPage(Node& page) {
    RectTransform& list = UiLayout::Fill(page, "Shop List", 10, 10, 4, 4);
    auto& column = list.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildAlignment(TextAnchor::UpperCenter);
    column.SetSpacing(6);
    // The groups take the list's width but keep their own height, which BuildMarketGroup sets.
    // None are made here: the monitor gets the list and the group template.
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    page.AddComponent<MarketPanelUdbMonitor>().SetParts(
        {&list.GetNode(), &LobbyTemplates::MarketGroup()});
}

void BuildPager(Node& body) {
    Node& pager = UiLayout::Fill(body, "Pager").GetNode();
    PagerPanelEventListener::Parts parts;
    // Titles, pages and page buttons are parallel lists in the order main, deck, market. The Build
    // calls below, the icons and the tag on button 1 rely on the same order, so a new page has to
    // be inserted at the same index in each.
    parts.pageTitles = {"MainScreen", "DeckScreen", "MarketScreen"};

    Node& pages = UiLayout::Fill(pager, "Pages", 0, 0, PagesTop, PagerHeight).GetNode();
    for (const char* name : {"Main Page", "Deck Page", "Market Page"})
        parts.pages.push_back(&UiLayout::Fill(pages, name).GetNode());
    BuildMainPage(*parts.pages[0]);
    BuildDeckPage(*parts.pages[1]);
    BuildMarketPage(*parts.pages[2]);
    // The other pages wake, and load their pictures, when first shown.
    parts.pages[1]->SetActive(false);
    parts.pages[2]->SetActive(false);

    RectTransform& title =
        UiLayout::Place(pager, "Title", {0.5f, 1}, {480, 96}, {0, -HeaderHeight - 54});
    UiLayout::Art(title, LobbyArt("PageTitle"));
    parts.pageTitle = &UiLayout::Translated(
        UiLayout::Centred(title.GetNode(), "Text", {300, 56}, {0, 4}), std::nullopt, 40, Cream);

    RectTransform& strip =
        UiLayout::Place(pager, "Page Buttons", {0.5f, 0}, {720, PagerHeight}, {0, PagerHeight / 2});
    const std::array<const char*, 3> icons{"ICON_Main", "ICON_Deck", "ICON_Market"};
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        // The middle button has index 1, so (i - 1) * 240 gives -240, 0 and 240, and three 240
        // wide buttons fill the 720 wide strip exactly.
        RectTransform& rect = UiLayout::Centred(strip.GetNode(), std::string(icons[i]) + " Button",
                                                {240, 128}, {static_cast<float>(i - 1) * 240, 0});
        // The current page's button is disabled but looks like the others: the title names the
        // page.
        parts.pageButtons.push_back(&PictureButton(rect, LobbyArt("PageButton"), false));
        // Where a bought shard offer flies to.
        if (i == 1) rect.GetNode().SetTag(ProductView::DeckTabButtonTag);
        UiLayout::Art(UiLayout::Centred(rect.GetNode(), "Icon", {58, 58}, {0, 6}), Icon(icons[i]));
    }

    // At x = 0 the arrow stands over the middle button, the deck's. It is 64 high around 100 and
    // the strip's upper half is 66, so it starts 2 units above the strip.
    RectTransform& hint = UiLayout::Centred(strip.GetNode(), "Tutorial Hint", {64, 64}, {0, 100});
    UiLayout::Art(hint, Icon("ICON_HintArrow"));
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
    engine::Canvas& canvas = UiLayout::ScaledCanvas(root);
    // The background hangs on the root rather than in the safe area, so it also covers the parts
    // of the screen beside the cut-outs.
    UiLayout::Art(UiLayout::Fill(root, "Background"), LobbyArt("LobbyBackground"));

    Node& safeArea = UiLayout::Fill(root, "Safe Area").GetNode();
    auto& column = safeArea.AddComponent<engine::VerticalLayoutGroup>();
    // The body is the one child that asks for flexible height. With forced expansion off, the
    // insets claim no share of the spare height and the body gets it.
    column.SetChildForceExpandHeight(false);
    Inset(safeArea, "Top Inset", SafeAreaElement::Side::Top);
    Node& body = UiLayout::Fill(safeArea, "Body").GetNode();
    body.AddComponent<engine::LayoutElement>().SetFlexibleHeight(1);
    Inset(safeArea, "Bottom Inset", SafeAreaElement::Side::Bottom);

    // The pager fills the body first and the header is added after it, so the header is the later
    // sibling even before its canvas gets its own layer.
    BuildPager(body);
    BuildHeader(body, canvas, root);
}
