/*
 * Builds the lobby's reusable pieces: cards, camp sections, chest slots, products, dialog
 * contents, price buttons and projectiles. Each public template function keeps one static
 * engine::Template made of a name and a builder, and the builder creates the nodes, collects their
 * addresses and passes them to the piece's view through SetParts. Templates refer to one another,
 * and some to themselves, by address, so a builder must not run while its own static is still
 * being made. The shared helpers for art paths, picture buttons and tokens also serve LobbyScene,
 * which keeps styles alike.
 */
#include "client/lobby/LobbyTemplates.h"

#include <array>
#include <optional>
#include <utility>

#include "client/lobby/monitors/MarketPanelUdbMonitor.h"
#include "client/lobby/ui/ChestPanel.h"
#include "client/lobby/ui/DeckTokenCampView.h"
#include "client/lobby/ui/DeckTokenView.h"
#include "client/lobby/ui/ForceOpenChestContentView.h"
#include "client/lobby/ui/MarketGroupView.h"
#include "client/lobby/ui/PopupShopContentView.h"
#include "client/lobby/ui/ProductView.h"
#include "client/scenes/ShakeMe.h"
#include "client/ui/AutoButton.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/DialogTemplates.h"
#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "client/ui/UiLayout.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Node;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using L = LobbyTemplates;

constexpr engine::Color Cream{1.0f, 0.97f, 0.90f};
constexpr engine::Color Ink{0.27f, 0.18f, 0.10f};
constexpr engine::Color Gold{1.0f, 0.83f, 0.30f};
constexpr engine::Color Violet{0.85f, 0.75f, 1.0f};

// SlotSize repeats the 150 by 190 of the places BuildMainPage makes for the chest slots, so both
// have to change together. With ProductSize's 128 width and the market row's spacing of 8, five
// products take 672 units.
constexpr Vector2 SlotSize{150, 190};
constexpr Vector2 ProductSize{128, 168};

// A row that lays its children out side by side at their own sizes, centred.
void Row(Node& node, float spacing) {
    auto& row = node.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetSpacing(spacing);
    // With size control and forced expansion off, the group only positions its children. Each one
    // therefore needs a size of its own, as products and rarity panels have.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
}

// A price: the currency's icon beside the value, on the currency's button art.
ButtonWithValue& PriceButton(RectTransform& rect, const std::string& art, const std::string& icon,
                             int valueSize) {
    UiLayout::ArtButton(rect, {art, art, art});
    rect.GetNode().AddComponent<engine::CanvasGroup>();
    Node& node = rect.GetNode();
    // The icon and the insets are derived from the button's height, so the caller must size the
    // rect before this call, with a plain height rather than a stretched one.
    const float height = rect.SizeDelta().y;
    if (!icon.empty())
        UiLayout::Art(UiLayout::Place(node, "Icon", {0, 0.5f}, {height * 0.7f, height * 0.7f},
                                      {height * 0.45f, 2}),
                      L::Icon(icon));
    // The caption and the value fill the same area, so they suit a button that shows one of them
    // at a time. Without an icon both start at 8 instead of leaving room for it.
    Localized& caption = UiLayout::Translated(
        UiLayout::Fill(node, "Caption", icon.empty() ? 8 : height * 0.8f, 8, 4, 6), std::nullopt,
        valueSize, Cream);
    RectTransform& valueRect =
        UiLayout::Fill(node, "Value", icon.empty() ? 8 : height * 0.8f, 8, 4, 6);
    engine::Text& value = UiLayout::Label(valueRect, valueSize, Cream);
    auto& button = node.AddComponent<ButtonWithValue>();
    button.SetLabels(caption, &value);
    return button;
}

constexpr float CardTokenScale = 34;

// A bar of the card's foot, its art behind what it shows.
Node& CardBar(Node& card, const char* name, const char* art) {
    // Every bar of the card has this place and size, so they lie on top of one another. The nodes
    // are handed to DeckTokenView separately, and bars left active together would cover each
    // other.
    RectTransform& bar = UiLayout::Place(card, name, {0.5f, 0}, {78, 18}, {0, 14});
    UiLayout::Art(bar, L::LobbyArt(art));
    return bar.GetNode();
}

engine::Image& BarFill(Node& bar, const char* art) {
    // In a bar of 78 by 18 the insets leave a track 56 wide and 8 high, starting at 18. The bars'
    // texts start at the same 18, over the fill.
    RectTransform& track = UiLayout::Fill(bar, "Track", 18, 4, 5, 5);
    RectTransform& fill = UiLayout::Fill(track.GetNode(), "Fill");
    return *UiLayout::Art(fill, L::LobbyArt(art)).Image();
}

// The parts are gathered from the back to the front: selection, face, token, bars, corner buttons.
// Later siblings are drawn over earlier ones, so the order in which the nodes are added is also
// the card's layering.
void BuildDeckCard(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(L::CardSize);
    auto& canvas = root.AddComponent<engine::Canvas>();
    DeckTokenView::Parts parts;
    parts.canvas = &canvas;
    // Negative insets make the frame stick out 8 units on each side of the card. It is added
    // before the face, which then covers all of it but that rim, and it starts hidden.
    RectTransform& selection = UiLayout::Fill(root, "Selection", -8, -8, -8, -8);
    UiLayout::Art(selection, L::LobbyArt("CardSelection"));
    parts.selectionBox = &selection.GetNode();
    selection.GetNode().SetActive(false);
    RectTransform& face = UiLayout::Fill(root, "Face");
    parts.background = &UiLayout::Art(face, "", true);
    // The card's button sits on the face, not on the root, so the corner buttons added later lie
    // above it as siblings.
    parts.cardButton = &face.GetNode().AddComponent<engine::Button>();
    parts.tokenView =
        &L::Token(UiLayout::Centred(root, "Token", {70, 70}, {0, 16}).GetNode(), CardTokenScale);
    parts.title = &UiLayout::Translated(
        UiLayout::Place(root, "Card Title", {0.5f, 0}, {80, 18}, {0, 33}), std::nullopt, 13, Ink);

    Node& shards = CardBar(root, "Shards Bar", "CardBar_Shards");
    parts.shardsBar = &shards;
    parts.shardsProgress = &BarFill(shards, "CardBar_ShardsFill");
    parts.shardsValue = &UiLayout::Label(UiLayout::Fill(shards, "Value", 18, 4, 1, 1), 12, Cream);
    Node& disabled = CardBar(root, "Disabled Shards Bar", "CardBar_DisabledShards");
    parts.disabledShardsBar = &disabled;
    parts.disabledShardsProgress = &BarFill(disabled, "CardBar_DisabledShardsFill");
    parts.disabledShardsFame = &UiLayout::Translated(UiLayout::Fill(disabled, "Fame", 18, 4, 1, 1),
                                                     "Fame_Required", 11, Cream);
    parts.completedBar = &CardBar(root, "Completed Bar", "CardBar_Completed");
    UiLayout::Translated(UiLayout::Fill(*parts.completedBar, "Caption", 18, 4, 1, 1), "Completed",
                         11, Cream);
    Node& upgrade = CardBar(root, "Upgrade Bar", "CardBar_Upgrade");
    parts.upgradeBar = &upgrade;
    parts.upgradeBarText = &UiLayout::Translated(UiLayout::Fill(upgrade, "Caption", 18, 4, 1, 1),
                                                 std::nullopt, 12, Cream);
    parts.oneShardBar = &CardBar(root, "One Shard Bar", "CardBar_OneShard");
    UiLayout::Label(UiLayout::Fill(*parts.oneShardBar, "Value", 18, 4, 1, 1), 12, Cream)
        .SetText("+1");
    Node& coins = CardBar(root, "Coins Bar", "CardBar_Coins");
    parts.coinsBar = &coins;
    parts.coinsValue = &UiLayout::Label(UiLayout::Fill(coins, "Value", 18, 4, 1, 1), 12, Gold);

    RectTransform& info = UiLayout::Place(root, "Info", {1, 1}, {26, 26}, {-12, -12});
    parts.infoButton = &L::PictureButton(info, L::LobbyArt("CardInfoButton"));
    // The upgrade button has the same corner, size and offset as the info button, so the two
    // cannot usefully be shown together; the view gets both.
    RectTransform& upgradeRect = UiLayout::Place(root, "Upgrade", {1, 1}, {26, 26}, {-12, -12});
    L::PictureButton(upgradeRect, L::Icon("ICON_Upgrade"));
    // The button is a picture without words, but SetLabels takes its caption by reference and
    // cannot be given none. This hidden label fills that place; the value is a pointer and may be
    // null, as here.
    Localized& caption = UiLayout::Translated(UiLayout::Fill(upgradeRect.GetNode(), "Caption"),
                                              std::nullopt, 1, Cream);
    caption.GetNode().SetActive(false);
    auto& upgradeButton = upgradeRect.GetNode().AddComponent<ButtonWithValue>();
    upgradeButton.SetLabels(caption, nullptr);
    parts.upgradeButton = &upgradeButton;
    RectTransform& use = UiLayout::Place(root, "Use", {0, 1}, {26, 26}, {12, -12});
    parts.useButton = &L::PictureButton(use, L::Icon("ICON_Plus"));

    RectTransform& hint = UiLayout::Centred(root, "Card Hint", {36, 36}, {0, 74});
    UiLayout::Art(hint, L::Icon("ICON_HintArrow"));
    auto& bob = hint.GetNode().AddComponent<ShakeMe>();
    bob.SetDelta({0, 8, 0});
    bob.SetTime(0.9f);
    parts.tutorialHint = &hint.GetNode();

    // The two lists give the indices of the backgrounds table: row by rarity, column by look. For
    // example, r = 1 and t = 1 give Card_Rare_Disabled. Reordering either list changes which
    // picture an index finds.
    const std::array<const char*, 4> rarities{"Common", "Rare", "Epic", "Legendary"};
    const std::array<const char*, 3> looks{"Normal", "Disabled", "Used"};
    for (size_t r = 0; r < rarities.size(); ++r) {
        for (size_t t = 0; t < looks.size(); ++t)
            parts.backgrounds[r][t] =
                L::LobbyArt(std::string("Card_") + rarities[r] + "_" + looks[t]);
    }
    parts.messageViewTemplate = &DialogTemplates::MessageView(DialogTemplates::Frame::Large);
    parts.unitInfoContentTemplate = &DialogTemplates::UnitInfoContent();
    // Taking the address of a template builds nothing. That matters here, since the shop's content
    // refers to Product, and BuildProduct in turn instantiates this card.
    parts.popupShopTemplate = &L::PopupShopContent();
    parts.useButtonTemplate = &L::UseButton();
    parts.upgradeButtonTemplate = &L::UpgradeButton();
    root.AddComponent<DeckTokenView>().SetParts(std::move(parts));
}

constexpr int CampColumns = 8;
constexpr float CampHeaderHeight = 26;

void BuildCampSection(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    // Room for two rows, each a card plus a gap of 4; with CampColumns at 8 that is 16 cards. The
    // same gaps are in the cell size passed to the view below, so change both together.
    const float rowsHeight = 2 * (L::CardSize.y + 4);
    rect.SetSizeDelta({700, CampHeaderHeight + rowsHeight});
    // The deck page's column leaves its children's heights alone, so the size delta above is what
    // counts there. The preferred height states the same number for layouts that ask for it, and
    // the two must agree.
    root.AddComponent<engine::LayoutElement>().SetPreferredHeight(CampHeaderHeight + rowsHeight);
    RectTransform& header = UiLayout::Place(root, "Camp Header", {0.5f, 1}, {440, CampHeaderHeight},
                                            {0, -CampHeaderHeight / 2});
    UiLayout::Art(header, L::LobbyArt("CampHeader"));
    LootSprite& icon =
        UiLayout::Art(UiLayout::Place(header.GetNode(), "Icon", {0, 0.5f}, {24, 24}, {26, 0}), "");
    Localized& title = UiLayout::Translated(
        UiLayout::Fill(header.GetNode(), "Camp Title", 50, 10, 1, 2), std::nullopt, 18, Cream);
    // The cards start 2 units below the header. The area stays empty here: the view receives it
    // with the card template, the column count and the cell size.
    RectTransform& cards = UiLayout::Fill(root, "Cards", 4, 4, CampHeaderHeight + 2, 0);
    root.AddComponent<DeckTokenCampView>().SetParts(
        {&title,
         &cards.GetNode(),
         &L::DeckCard(),
         &icon,
         {L::Icon("CAMP_Northerners"), L::Icon("CAMP_Forest"), L::Icon("CAMP_Boneyard"),
          L::Icon("CAMP_Arena"), L::Icon("CAMP_Tutorial")},
         CampColumns,
         {L::CardSize.x + 2, L::CardSize.y + 4}});
}

void BuildChestSlot(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(SlotSize);
    LootSprite& plate = UiLayout::Art(rect, L::LobbyArt("ChestSlot_Normal"), true);
    // The whole slot is one button. The unlock, unlocking and open plates further down look like
    // buttons but are plain art without a Button component, so a click on them belongs to the
    // slot.
    auto& plateButton = root.AddComponent<engine::Button>();
    root.AddComponent<AutoButton>();

    // The empty look is one node with its pictures beneath it, so a single switch shows or hides
    // it. It is added before the chest, which is therefore drawn over it.
    Node& empty = UiLayout::Fill(root, "Empty Place").GetNode();
    UiLayout::Art(UiLayout::Fill(empty, "Frame"), L::LobbyArt("ChestSlot_Empty"));
    UiLayout::Art(UiLayout::Centred(empty, "Place", {112, 112}, {0, 8}),
                  L::LobbyArt("ChestSlot_EmptyPlace"));

    LootSprite& chest = UiLayout::Art(UiLayout::Centred(root, "Chest", {128, 112}, {0, 22}), "");
    // The fame badge goes with the chest.
    RectTransform& badge = UiLayout::Place(chest.GetNode(), "Fame", {0, 1}, {46, 46}, {10, 6});
    UiLayout::Art(badge, L::LobbyArt("ChestSlot_FameBadge"));
    engine::Text& fame =
        UiLayout::Label(UiLayout::Fill(badge.GetNode(), "Level", 4, 4, 6, 8), 22, Gold);

    // The three foot plates share one place, as a slot shows one state at a time. All start active
    // here, and the panel gets each node to switch.
    const auto bottomButton = [&](const char* name, const char* art) -> Node& {
        RectTransform& button = UiLayout::Place(root, name, {0.5f, 0}, {140, 54}, {0, 30});
        UiLayout::Art(button, L::LobbyArt(art));
        return button.GetNode();
    };
    Node& unlock = bottomButton("Unlock", "ChestSlotButton_Unlock");
    Localized& duration =
        UiLayout::Translated(UiLayout::Fill(unlock, "Duration", 8, 8, 6, 8), "Hours", 26, Cream);
    Node& unlocking = bottomButton("Unlocking", "ChestSlotButton_Unlocking");
    Localized& counter =
        UiLayout::Translated(UiLayout::Place(unlocking, "Counter", {0.5f, 1}, {140, 30}, {0, 4}),
                             "Countdown", 22, Cream);
    UiLayout::Art(UiLayout::Place(unlocking, "Essence Icon", {0, 0}, {28, 28}, {42, 16}),
                  L::Icon("CUR_Essence"));
    engine::Text& price =
        UiLayout::Label(UiLayout::Place(unlocking, "Price", {0, 0}, {60, 28}, {88, 16}), 22, Violet,
                        TextAnchor::MiddleLeft);
    Node& open = bottomButton("Open", "ChestSlotButton_Open");
    UiLayout::Translated(UiLayout::Fill(open, "Caption", 8, 8, 6, 8), "Open", 28, Cream);

    // The arrow floats above the slot: half the slot's height is 95, and the 56 high arrow around
    // 130 starts at 102.
    RectTransform& hint = UiLayout::Centred(root, "Open Hint", {56, 56}, {0, 130});
    UiLayout::Art(hint, L::Icon("ICON_HintArrow"));
    auto& bob = hint.GetNode().AddComponent<ShakeMe>();
    bob.SetDelta({0, 10, 0});
    bob.SetTime(0.9f);

    // The list is positional, so its order must stay that of ChestPanel's Parts. The last entry is
    // the slot's own template. That works because ChestSlot() has finished making its static by
    // the time this builder runs; calling it during that initialisation would be undefined
    // behaviour.
    root.AddComponent<ChestPanel>().SetParts({
        &plateButton,
        &plate,
        &chest,
        &fame,
        &unlock,
        &unlocking,
        &counter,
        &price,
        &duration,
        &open,
        &empty,
        &hint.GetNode(),
        {L::ChestArt("Chest_Wooden"), L::ChestArt("Chest_Bronze"), L::ChestArt("Chest_Silver"),
         L::ChestArt("Chest_Gold"), L::ChestArt("Chest_Tutorial")},
        L::LobbyArt("ChestSlot_Normal"),
        L::LobbyArt("ChestSlot_Unlocking"),
        L::LobbyArt("ChestSlot_Unlocked"),
        &DialogTemplates::MessageView(DialogTemplates::Frame::Medium),
        &L::ForceOpenChestContent(),
        &L::ChestSlot(),
    });
}

void BuildForceOpenContent(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    LootSprite& chest =
        UiLayout::Art(UiLayout::Place(root, "Chest", {0.5f, 1}, {240, 210}, {0, -120}), "");
    Localized& shards = UiLayout::Translated(
        UiLayout::Place(root, "Shards", {0.5f, 1}, {520, 48}, {0, -250}), "ShardsInChest", 32, Ink);

    RectTransform& contains =
        UiLayout::Place(root, "Contains At Least", {0.5f, 1}, {520, 110}, {0, -330});
    UiLayout::Translated(
        UiLayout::Place(contains.GetNode(), "Caption", {0.5f, 1}, {520, 40}, {0, -20}),
        "ContainsAtLeast", 28, Ink);
    RectTransform& rarities =
        UiLayout::Place(contains.GetNode(), "Rarities", {0.5f, 0}, {520, 64}, {0, 32});
    // The three panels need 3 * 150 + 2 * 16 = 482 of the 520 units. The row centres whatever it
    // holds, so the panels are created without positions.
    Row(rarities.GetNode(), 16);
    // The name serves both as the node's name and as the translation key, so renaming a node here
    // would change the text that is looked up.
    const auto rarity = [&](const char* name, const char* icon) -> Node& {
        RectTransform& panel = UiLayout::Centred(rarities.GetNode(), name, {150, 60});
        UiLayout::Art(UiLayout::Place(panel.GetNode(), "Icon", {0, 0.5f}, {44, 44}, {24, 0}),
                      L::Icon(icon));
        UiLayout::Translated(UiLayout::Fill(panel.GetNode(), "Name", 50, 0, 0, 0), name, 26, Ink,
                             TextAnchor::MiddleLeft);
        return panel.GetNode();
    };
    Node& rare = rarity("Rare", "RAR_Rare");
    Node& epic = rarity("Epic", "RAR_Epic");
    Node& legendary = rarity("Legendary", "RAR_Legendary");

    RectTransform& unlock = UiLayout::Place(root, "Unlock", {0.5f, 0}, {520, 60}, {0, 150});
    // The caption is given the left half of the row and aligned right, so its words end at the
    // middle, next to the clock. The countdown starts to the right and is aligned left, which
    // keeps the three together whatever the text's length.
    UiLayout::Translated(UiLayout::Fill(unlock.GetNode(), "Caption", 0, 260, 0, 0),
                         "UnlockingTakes", 28, Ink, TextAnchor::MiddleRight);
    UiLayout::Art(UiLayout::Place(unlock.GetNode(), "Clock", {0.5f, 0.5f}, {40, 40}, {30, 0}),
                  L::Icon("ICON_Clock"));
    Localized& counter =
        UiLayout::Translated(UiLayout::Fill(unlock.GetNode(), "Counter", 300, 0, 0, 0), "Countdown",
                             30, Ink, TextAnchor::MiddleLeft);
    // This line has the same place as the unlock row above and is its alternative. The view gets
    // both nodes, and they would be drawn over each other if both stayed active.
    RectTransform& immediately =
        UiLayout::Place(root, "Unlock Immediately", {0.5f, 0}, {520, 60}, {0, 150});
    UiLayout::Translated(UiLayout::Fill(immediately.GetNode(), "Caption"), "UnlockImmediately", 30,
                         Ink);

    RectTransform& buttonRect = UiLayout::Place(root, "Open Now", {0.5f, 0}, {300, 96}, {0, 60});
    ButtonWithValue& button =
        PriceButton(buttonRect, L::LobbyArt("PriceButton_Essence"), "CUR_Essence", 32);
    button.Initialize("OpenNow", 0);

    root.AddComponent<ForceOpenChestContentView>().SetParts({
        &chest,
        &shards,
        &contains.GetNode(),
        &rare,
        &epic,
        &legendary,
        &counter,
        &button,
        &unlock.GetNode(),
        &immediately.GetNode(),
        &DialogTemplates::MessageView(DialogTemplates::Frame::Large),
        &L::PopupShopContent(),
        L::ChestArt("Chest_Wooden"),
        L::ChestArt("Chest_Bronze"),
        L::ChestArt("Chest_Silver"),
        L::ChestArt("Chest_Gold"),
    });
}

void BuildProduct(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(ProductSize);
    UiLayout::Art(rect, L::LobbyArt("ProductFrame"), true);
    auto& button = root.AddComponent<engine::Button>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<AutoButton>();

    LootSprite& picture = UiLayout::Art(UiLayout::Centred(root, "Picture", {92, 80}, {0, 22}), "");
    // A shard offer shows the token's card instead.
    Node& card = L::DeckCard().Instantiate(&root);
    card.GetComponent<RectTransform>()->SetAnchoredPosition({0, 14});
    // The card is shrunk by its scale, not by its size, so everything inside keeps its
    // proportions.
    card.GetTransform().SetLocalScale({0.95f, 0.95f, 1});
    // The product's own button takes the click.
    card.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    Localized& caption =
        UiLayout::Translated(UiLayout::Place(root, "Product Name", {0.5f, 1}, {116, 26}, {0, -16}),
                             std::nullopt, 16, Ink);
    // The value's text is on its row, the currency's icon on the row's left.
    const auto value = [&](const char* name, const char* icon) -> engine::Text& {
        RectTransform& row = UiLayout::Place(root, name, {0.5f, 0}, {120, 28}, {0, 62});
        engine::Text& text = UiLayout::Label(row, 22, Ink);
        if (icon)
            UiLayout::Art(UiLayout::Place(row.GetNode(), "Icon", {0, 0.5f}, {24, 24}, {14, 0}),
                          L::Icon(icon));
        return text;
    };
    engine::Text& essence = value("Essence Value", "CUR_Essence");
    engine::Text& coins = value("Coins Value", "CUR_Coins");
    engine::Text& other = value("Other Value", nullptr);

    // The three prices also share one place, one for each way of paying. The icon may be null, and
    // it is turned into an empty string before the call because a std::string must not be built
    // from a null pointer.
    const auto price = [&](const char* name, const char* art,
                           const char* icon) -> ButtonWithValue& {
        RectTransform& r = UiLayout::Place(root, name, {0.5f, 0}, {116, 40}, {0, 24});
        ButtonWithValue& b = PriceButton(r, L::LobbyArt(art), icon ? icon : "", 22);
        // The product's own button takes the click.
        r.GetNode().GetComponent<engine::Button>()->SetInteractable(false);
        return b;
    };
    ButtonWithValue& inap = price("Inap Price", "PriceButton_Inap", nullptr);
    ButtonWithValue& coinsPrice = price("Coins Price", "PriceButton_Coins", "CUR_Coins");
    ButtonWithValue& essencePrice = price("Essence Price", "PriceButton_Essence", "CUR_Essence");

    RectTransform& stack = UiLayout::Place(root, "Stack Count", {1, 1}, {52, 36}, {-20, -14});
    UiLayout::Art(stack, L::LobbyArt("StackBadge"));
    Localized& stackValue =
        UiLayout::Translated(UiLayout::Fill(stack.GetNode(), "Value", 2, 2, 2, 4), "xN", 20, Cream);

    // The order must match ProductView's Parts, where several neighbours have the same type:
    // swapping two prices or two texts would still compile. The product's own template is among
    // the parts, which is sound since its static is complete once this builder runs.
    root.AddComponent<ProductView>().SetParts({
        &caption,
        &picture,
        card.GetComponent<DeckTokenView>(),
        &inap,
        &coinsPrice,
        &essencePrice,
        &essence,
        &coins,
        &other,
        &button,
        &stack.GetNode(),
        &stackValue,
        &DialogTemplates::MessageView(DialogTemplates::Frame::Large),
        &L::CoinProjectile(),
        &L::EssenceProjectile(),
        &L::PopupShopContent(),
        &L::ForceOpenChestContent(),
        &DialogTemplates::UnitInfoContent(),
        &L::Product(),
        &L::CoinsPriceButton(),
        &L::EssencePriceButton(),
    });
}

void BuildMarketGroup(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({700, 214});
    auto& size = root.AddComponent<engine::LayoutElement>();
    // The height is given twice, as the size delta and as the preferred height. The market page's
    // column does not control its children's heights, so the size delta decides there; keep both
    // at 214.
    size.SetPreferredHeight(214);
    engine::Image& background = *UiLayout::Art(rect, L::LobbyArt("MarketGroupBack")).Image();
    RectTransform& header = UiLayout::Place(root, "Group Header", {0.5f, 1}, {420, 44}, {0, -6});
    UiLayout::Art(header, L::LobbyArt("MarketGroupHeader"));
    LootSprite& icon =
        UiLayout::Art(UiLayout::Place(header.GetNode(), "Icon", {0, 0.5f}, {40, 40}, {34, 0}), "");
    Localized& title = UiLayout::Translated(
        UiLayout::Fill(header.GetNode(), "Group Title", 60, 20, 2, 4), std::nullopt, 26, Ink);
    // The header is 44 high with its centre 6 below the top edge, so it rises 16 above the group
    // and ends 28 below the edge. The products start at 44, clear of it.
    RectTransform& products = UiLayout::Fill(root, "Products", 10, 10, 44, 4);
    Row(products.GetNode(), 8);
    root.AddComponent<MarketGroupView>().SetParts({
        &title,
        &products.GetNode(),
        &icon,
        &background,
        &L::Product(),
        {L::LobbyArt("MarketIcon_SpecialOffer"), L::LobbyArt("MarketIcon_Chest"),
         L::LobbyArt("MarketIcon_Coins"), L::LobbyArt("MarketIcon_Essence")},
        {engine::Color{1.0f, 0.86f, 0.78f}, engine::Color{0.92f, 0.86f, 1.0f},
         engine::Color{1.0f, 0.95f, 0.75f}, engine::Color{0.82f, 0.90f, 1.0f}},
    });
}

void BuildPopupShop(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    RectTransform& products = UiLayout::Fill(root, "Products", 0, 0, 40, 40);
    // Despite its name this is a single column. It leaves its children's sizes alone, so products
    // keep the size BuildProduct gives them.
    auto& grid = products.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    grid.SetChildAlignment(TextAnchor::UpperCenter);
    grid.SetSpacing(12);
    grid.SetChildControlWidth(false);
    grid.SetChildControlHeight(false);
    grid.SetChildForceExpandWidth(false);
    grid.SetChildForceExpandHeight(false);
    root.AddComponent<PopupShopContentView>().SetParts({&products.GetNode(), &L::Product()});
}

void BuildConfirmButton(Node& root, const char* art, const char* icon) {
    auto& rect = root.AddComponent<RectTransform>();
    // The size has to be set before PriceButton, which reads the height. At 104 the icon is 72.8
    // wide and the text starts at 83.2.
    rect.SetSizeDelta({288, 104});
    PriceButton(rect, L::LobbyArt(art), icon, 34);
}

void BuildProjectile(Node& root, const char* icon) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({40, 40});
    // The name goes through LobbyArt, so the projectile pictures belong in the lobby's folder and
    // not among the icons, whatever the parameter is called.
    UiLayout::Art(rect, L::LobbyArt(icon));
}

}  // namespace

// Puts a token on its own child node, so the scale applies to the token alone and not to the
// parent's size or other children. The caller gets the view, which belongs to that node.
TokenView& LobbyTemplates::Token(Node& parent, float scale) {
    Node& token = parent.AddChild("Token View");
    token.AddComponent<RectTransform>();
    token.GetTransform().SetLocalScale({scale, scale, 1});
    // Build must run before the lookup below, whose result is dereferenced without a check: it is
    // what puts the TokenView on the node.
    TokenView::Build(token);
    auto& view = *token.GetComponent<TokenView>();
    // The scale is the size of one token unit on the canvas, and full art has PixelsPerUnit pixels
    // for it. When the token is drawn at no more than the small art's share of that, the small art
    // has enough pixels. The limit itself still counts as small.
    if (scale <= engine::AssetStore::PixelsPerUnit * SmallTokenArtScale)
        view.SetArtScale(SmallTokenArtScale);
    return view;
}

const engine::Template& LobbyTemplates::DeckCard() {
    // The static is made on the first call and shared from then on, so the reference stays valid
    // for the many parts that keep its address. The same holds for the other templates below.
    static const engine::Template card("Deck Card", BuildDeckCard);
    return card;
}

const engine::Template& LobbyTemplates::CampSection() {
    static const engine::Template section("Camp Section", BuildCampSection);
    return section;
}

const engine::Template& LobbyTemplates::UseButton() {
    static const engine::Template button("Use Button", [](Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({240, 104});
        UiLayout::ArtButton(rect, UiLayout::ThreeLooks("art/dialogs/Button_Teal"));
        Localized& caption = UiLayout::Translated(UiLayout::Fill(root, "Caption", 14, 14, 6, 12),
                                                  std::nullopt, 34, Cream);
        // This button shows a caption only, so there is no value label. Code that uses it has to
        // allow for the missing value, unlike with UpgradeButton.
        root.AddComponent<ButtonWithValue>().SetLabels(caption, nullptr);
    });
    return button;
}

const engine::Template& LobbyTemplates::UpgradeButton() {
    static const engine::Template button("Upgrade Button", [](Node& root) {
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({288, 104});
        UiLayout::ArtButton(rect, UiLayout::ThreeLooks("art/dialogs/Button_Green"));
        // Two lines share the 104 high button: the caption keeps 52 free below it, the price keeps
        // 48 free above it. The price also starts at 60, on the side where the coin stands.
        RectTransform& top = UiLayout::Fill(root, "Caption", 14, 14, 6, 52);
        Localized& caption = UiLayout::Translated(top, std::nullopt, 28, Cream);
        RectTransform& bottom = UiLayout::Fill(root, "Value", 60, 14, 48, 12);
        UiLayout::Art(UiLayout::Place(root, "Icon", {0, 0}, {34, 34}, {70, 30}),
                      L::Icon("CUR_Coins"));
        engine::Text& value = UiLayout::Label(bottom, 30, Cream);
        root.AddComponent<ButtonWithValue>().SetLabels(caption, &value);
    });
    return button;
}

std::string LobbyTemplates::LobbyArt(std::string_view name) {
    // The helpers take the bare picture name and add the folder, so callers must not pass a path.
    // For example, "HeaderBar" becomes "art/lobby/HeaderBar".
    return "art/lobby/" + std::string(name);
}

std::string LobbyTemplates::Icon(std::string_view name) {
    return "art/icons/" + std::string(name);
}

std::string LobbyTemplates::ChestArt(std::string_view name) {
    return "art/chests/" + std::string(name);
}

engine::Button& LobbyTemplates::PictureButton(RectTransform& rect, std::string art,
                                              bool pressLook) {
    Node& node = rect.GetNode();
    // The button goes on the node itself and the picture on a child that fills it. Children that a
    // caller adds afterwards, such as the icons on the page buttons, are therefore drawn over the
    // picture.
    auto& button = node.AddComponent<engine::Button>();
    // The canvas group is added only when a press look is wanted, and before AutoButton. The pager
    // passes false, so its page buttons go without one.
    if (pressLook) node.AddComponent<engine::CanvasGroup>();
    node.AddComponent<AutoButton>();
    UiLayout::Art(UiLayout::Fill(node, "Face"), std::move(art), true);
    return button;
}

const engine::Template& LobbyTemplates::ChestSlot() {
    static const engine::Template slot("Chest Slot", BuildChestSlot);
    return slot;
}

const engine::Template& LobbyTemplates::ForceOpenChestContent() {
    static const engine::Template content("Force Open Chest", BuildForceOpenContent);
    return content;
}

const engine::Template& LobbyTemplates::Product() {
    static const engine::Template product("Product", BuildProduct);
    return product;
}

const engine::Template& LobbyTemplates::MarketGroup() {
    static const engine::Template group("Market Group", BuildMarketGroup);
    return group;
}

const engine::Template& LobbyTemplates::PopupShopContent() {
    static const engine::Template content("Popup Shop", BuildPopupShop);
    return content;
}

const engine::Template& LobbyTemplates::CoinsPriceButton() {
    // Both price buttons are built by BuildConfirmButton and differ only in art and icon, so a
    // change of size or text there reaches the two at once.
    static const engine::Template button("Coins Price", [](Node& root) {
        BuildConfirmButton(root, "PriceButton_Coins", "CUR_Coins");
    });
    return button;
}

const engine::Template& LobbyTemplates::EssencePriceButton() {
    static const engine::Template button("Essence Price", [](Node& root) {
        BuildConfirmButton(root, "PriceButton_Essence", "CUR_Essence");
    });
    return button;
}

const engine::Template& LobbyTemplates::CoinProjectile() {
    static const engine::Template projectile(
        "Coin Projectile", [](Node& root) { BuildProjectile(root, "ProjectileCoin"); });
    return projectile;
}

const engine::Template& LobbyTemplates::EssenceProjectile() {
    static const engine::Template projectile(
        "Essence Projectile", [](Node& root) { BuildProjectile(root, "ProjectileEssence"); });
    return projectile;
}
