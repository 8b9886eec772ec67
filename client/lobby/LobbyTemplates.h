#pragma once

#include <string>
#include <string_view>

#include "client/ui/TokenView.h"
#include "engine/core/Template.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

// The lobby's templates, each laid out in its build function: a token's card and a camp's
// section, a chest slot, the open-now content, a product and a market group, the popup shop's
// content, the dialogs' and the price buttons and the flying coin and essence drops; and the art
// paths and picture buttons they are made of.
class LobbyTemplates {
public:
    static std::string LobbyArt(std::string_view name);
    static std::string Icon(std::string_view name);
    static std::string ChestArt(std::string_view name);
    // A button drawn by its picture, with the click sound; with `pressLook` it also shrinks
    // while held and dims while disabled.
    static engine::Button& PictureButton(engine::RectTransform& rect, std::string art,
                                         bool pressLook = true);
    // The token drawing on a UI rectangle, at that many canvas units a world unit. A token shown
    // at half its art's size or less (cards and the hand show it at about a third) has its art
    // drawn at half size: as sharp on screen, at a quarter of the memory.
    static TokenView& Token(engine::Node& parent, float scale);
    static constexpr float SmallTokenArtScale = 0.5f;

    static constexpr engine::Vector2 CardSize{86, 118};

    static const engine::Template& DeckCard();
    static const engine::Template& CampSection();
    static const engine::Template& ChestSlot();
    static const engine::Template& ForceOpenChestContent();
    static const engine::Template& Product();
    static const engine::Template& MarketGroup();
    static const engine::Template& PopupShopContent();
    // The information dialog's use and upgrade buttons (ButtonWithValue).
    static const engine::Template& UseButton();
    static const engine::Template& UpgradeButton();
    static const engine::Template& CoinsPriceButton();
    static const engine::Template& EssencePriceButton();
    static const engine::Template& CoinProjectile();
    static const engine::Template& EssenceProjectile();
};
