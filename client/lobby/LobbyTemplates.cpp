#include "client/lobby/LobbyTemplates.h"

#include <optional>
#include <utility>

#include "client/lobby/monitors/MarketPanelUdbMonitor.h"
#include "client/lobby/ui/ChestPanel.h"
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

constexpr Vector2 SlotSize{150, 190};
constexpr Vector2 ProductSize{128, 168};

// A row that lays its children out side by side at their own sizes, centred.
void Row(Node& node, float spacing) {
    auto& row = node.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    row.SetSpacing(spacing);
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
    const float height = rect.SizeDelta().y;
    if (!icon.empty())
        UiLayout::Art(UiLayout::Place(node, "Icon", {0, 0.5f}, {height * 0.7f, height * 0.7f},
                                      {height * 0.45f, 2}),
                      L::Icon(icon));
    Localized& caption = UiLayout::Translated(
        UiLayout::Fill(node, "Caption", icon.empty() ? 8 : height * 0.8f, 8, 4, 6), std::nullopt,
        valueSize, Cream);
    RectTransform& valueRect = UiLayout::Fill(node, "Value", icon.empty() ? 8 : height * 0.8f, 8, 4, 6);
    engine::Text& value = UiLayout::Label(valueRect, valueSize, Cream);
    auto& button = node.AddComponent<ButtonWithValue>();
    button.SetLabels(caption, &value);
    return button;
}

void BuildChestSlot(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(SlotSize);
    LootSprite& plate = UiLayout::Art(rect, L::LobbyArt("ChestSlot_Normal"), true);
    auto& plateButton = root.AddComponent<engine::Button>();
    root.AddComponent<AutoButton>();

    Node& empty = UiLayout::Fill(root, "Empty Place").GetNode();
    UiLayout::Art(UiLayout::Fill(empty, "Frame"), L::LobbyArt("ChestSlot_Empty"));
    UiLayout::Art(UiLayout::Centred(empty, "Place", {112, 112}, {0, 8}),
                  L::LobbyArt("ChestSlot_EmptyPlace"));

    LootSprite& chest = UiLayout::Art(UiLayout::Centred(root, "Chest", {128, 112}, {0, 22}), "");
    // The fame badge goes with the chest.
    RectTransform& badge = UiLayout::Place(chest.GetNode(), "Fame", {0, 1}, {46, 46}, {10, 6});
    UiLayout::Art(badge, L::LobbyArt("ChestSlot_FameBadge"));
    engine::Text& fame = UiLayout::Label(UiLayout::Fill(badge.GetNode(), "Level", 4, 4, 6, 8), 22, Gold);

    const auto bottomButton = [&](const char* name, const char* art) -> Node& {
        RectTransform& button = UiLayout::Place(root, name, {0.5f, 0}, {140, 54}, {0, 30});
        UiLayout::Art(button, L::LobbyArt(art));
        return button.GetNode();
    };
    Node& unlock = bottomButton("Unlock", "ChestSlotButton_Unlock");
    Localized& duration = UiLayout::Translated(UiLayout::Fill(unlock, "Duration", 8, 8, 6, 8),
                                               "Hours", 26, Cream);
    Node& unlocking = bottomButton("Unlocking", "ChestSlotButton_Unlocking");
    Localized& counter = UiLayout::Translated(
        UiLayout::Place(unlocking, "Counter", {0.5f, 1}, {140, 30}, {0, 4}), "Countdown", 22, Cream);
    UiLayout::Art(UiLayout::Place(unlocking, "Essence Icon", {0, 0}, {28, 28}, {42, 16}),
                  L::Icon("CUR_Essence"));
    engine::Text& price = UiLayout::Label(
        UiLayout::Place(unlocking, "Price", {0, 0}, {60, 28}, {88, 16}), 22, Violet,
        TextAnchor::MiddleLeft);
    Node& open = bottomButton("Open", "ChestSlotButton_Open");
    UiLayout::Translated(UiLayout::Fill(open, "Caption", 8, 8, 6, 8), "Open", 28, Cream);

    RectTransform& hint = UiLayout::Centred(root, "Open Hint", {56, 56}, {0, 130});
    UiLayout::Art(hint, L::Icon("ICON_HintArrow"));
    auto& bob = hint.GetNode().AddComponent<ShakeMe>();
    bob.SetDelta({0, 10, 0});
    bob.SetTime(0.9f);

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
    LootSprite& chest = UiLayout::Art(UiLayout::Place(root, "Chest", {0.5f, 1}, {240, 210}, {0, -120}), "");
    Localized& shards = UiLayout::Translated(
        UiLayout::Place(root, "Shards", {0.5f, 1}, {520, 48}, {0, -250}), "ShardsInChest", 32, Ink);

    RectTransform& contains = UiLayout::Place(root, "Contains At Least", {0.5f, 1}, {520, 110}, {0, -330});
    UiLayout::Translated(UiLayout::Place(contains.GetNode(), "Caption", {0.5f, 1}, {520, 40}, {0, -20}),
                         "ContainsAtLeast", 28, Ink);
    RectTransform& rarities = UiLayout::Place(contains.GetNode(), "Rarities", {0.5f, 0}, {520, 64}, {0, 32});
    Row(rarities.GetNode(), 16);
    const auto rarity = [&](const char* name, const char* icon) -> Node& {
        RectTransform& panel = UiLayout::Centred(rarities.GetNode(), name, {150, 60});
        UiLayout::Art(UiLayout::Place(panel.GetNode(), "Icon", {0, 0.5f}, {44, 44}, {24, 0}), L::Icon(icon));
        UiLayout::Translated(UiLayout::Fill(panel.GetNode(), "Name", 50, 0, 0, 0), name, 26, Ink,
                             TextAnchor::MiddleLeft);
        return panel.GetNode();
    };
    Node& rare = rarity("Rare", "RAR_Rare");
    Node& epic = rarity("Epic", "RAR_Epic");
    Node& legendary = rarity("Legendary", "RAR_Legendary");

    RectTransform& unlock = UiLayout::Place(root, "Unlock", {0.5f, 0}, {520, 60}, {0, 150});
    UiLayout::Translated(UiLayout::Fill(unlock.GetNode(), "Caption", 0, 260, 0, 0), "UnlockingTakes",
                         28, Ink, TextAnchor::MiddleRight);
    UiLayout::Art(UiLayout::Place(unlock.GetNode(), "Clock", {0.5f, 0.5f}, {40, 40}, {30, 0}),
                  L::Icon("ICON_Clock"));
    Localized& counter = UiLayout::Translated(
        UiLayout::Fill(unlock.GetNode(), "Counter", 300, 0, 0, 0), "Countdown", 30, Ink,
        TextAnchor::MiddleLeft);
    RectTransform& immediately = UiLayout::Place(root, "Unlock Immediately", {0.5f, 0}, {520, 60}, {0, 150});
    UiLayout::Translated(UiLayout::Fill(immediately.GetNode(), "Caption"), "UnlockImmediately", 30, Ink);

    RectTransform& buttonRect = UiLayout::Place(root, "Open Now", {0.5f, 0}, {300, 96}, {0, 60});
    ButtonWithValue& button = PriceButton(buttonRect, L::LobbyArt("PriceButton_Essence"), "CUR_Essence", 32);
    button.Initialize("OpenNow", 0);

    root.AddComponent<ForceOpenChestContentView>().SetParts({
        &chest, &shards, &contains.GetNode(), &rare, &epic, &legendary, &counter, &button,
        &unlock.GetNode(), &immediately.GetNode(),
        &DialogTemplates::MessageView(DialogTemplates::Frame::Large), &L::PopupShopContent(),
        L::ChestArt("Chest_Wooden"), L::ChestArt("Chest_Bronze"), L::ChestArt("Chest_Silver"),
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
    Localized& caption = UiLayout::Translated(
        UiLayout::Place(root, "Caption", {0.5f, 1}, {120, 30}, {0, -16}), std::nullopt, 18, Cream);
    // The value's text is on its row, the currency's icon on the row's left.
    const auto value = [&](const char* name, const char* icon) -> engine::Text& {
        RectTransform& row = UiLayout::Place(root, name, {0.5f, 0}, {120, 28}, {0, 62});
        engine::Text& text = UiLayout::Label(row, 22, Cream);
        if (icon) UiLayout::Art(UiLayout::Place(row.GetNode(), "Icon", {0, 0.5f}, {24, 24}, {14, 0}), L::Icon(icon));
        return text;
    };
    engine::Text& essence = value("Essence Value", "CUR_Essence");
    engine::Text& coins = value("Coins Value", "CUR_Coins");
    engine::Text& other = value("Other Value", nullptr);

    const auto price = [&](const char* name, const char* art, const char* icon) -> ButtonWithValue& {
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

    root.AddComponent<ProductView>().SetParts({
        &caption, &picture, {}, &inap, &coinsPrice, &essencePrice, &essence, &coins, &other,
        &button, &stack.GetNode(), &stackValue,
        &DialogTemplates::MessageView(DialogTemplates::Frame::Large), &L::CoinProjectile(),
        &L::EssenceProjectile(), &L::PopupShopContent(), &L::ForceOpenChestContent(),
        &DialogTemplates::UnitInfoContent(), &L::Product(), &L::CoinsPriceButton(),
        &L::EssencePriceButton(),
    });
}

void BuildMarketGroup(Node& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({700, 214});
    auto& size = root.AddComponent<engine::LayoutElement>();
    size.SetPreferredHeight(214);
    engine::Image& background = *UiLayout::Art(rect, L::LobbyArt("MarketGroupBack")).Image();
    RectTransform& header = UiLayout::Place(root, "Group Header", {0.5f, 1}, {420, 44}, {0, -6});
    UiLayout::Art(header, L::LobbyArt("MarketGroupHeader"));
    LootSprite& icon = UiLayout::Art(UiLayout::Place(header.GetNode(), "Icon", {0, 0.5f}, {40, 40}, {34, 0}), "");
    Localized& title = UiLayout::Translated(UiLayout::Fill(header.GetNode(), "Group Title", 60, 20, 2, 4),
                                            std::nullopt, 26, Cream);
    RectTransform& products = UiLayout::Fill(root, "Products", 10, 10, 44, 4);
    Row(products.GetNode(), 8);
    root.AddComponent<MarketGroupView>().SetParts({
        &title, &products.GetNode(), &icon, &background, &L::Product(),
        {L::LobbyArt("MarketIcon_SpecialOffer"), L::LobbyArt("MarketIcon_Chest"),
         L::LobbyArt("MarketIcon_Coins"), L::LobbyArt("MarketIcon_Essence")},
        {engine::Color{1.0f, 0.86f, 0.78f}, engine::Color{0.92f, 0.86f, 1.0f},
         engine::Color{1.0f, 0.95f, 0.75f}, engine::Color{0.82f, 0.90f, 1.0f}},
    });
}

void BuildPopupShop(Node& root) {
    UiLayout::Stretch(root.AddComponent<RectTransform>());
    RectTransform& products = UiLayout::Fill(root, "Products", 0, 0, 40, 40);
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
    rect.SetSizeDelta({288, 104});
    PriceButton(rect, L::LobbyArt(art), icon, 34);
}

void BuildProjectile(Node& root, const char* icon) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta({40, 40});
    UiLayout::Art(rect, L::LobbyArt(icon));
}

}  // namespace

std::string LobbyTemplates::LobbyArt(std::string_view name) {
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
    auto& button = node.AddComponent<engine::Button>();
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
    static const engine::Template button(
        "Coins Price", [](Node& root) { BuildConfirmButton(root, "PriceButton_Coins", "CUR_Coins"); });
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
