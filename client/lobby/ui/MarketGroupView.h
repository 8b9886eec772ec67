#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/Localized.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "protocol/data/LdbProduct.h"

class ProductView;

// One group of the market page: its title, icon and colour, and a product view per product.
class MarketGroupView final : public engine::Component {
public:
    enum class ShopGroupType { SpecialOffer = 0, Chest = 1, Coins = 2, Essence = 3, _None = 4 };

    // Scene settings; the icons are resource paths, both arrays by group type.
    struct Parts {
        engine::Handle<Localized> title;
        engine::Handle<engine::Node> productsRoot;
        engine::Handle<LootSprite> icon;
        engine::Handle<engine::Image> background;
        const engine::Template* productTemplate = nullptr;
        std::array<std::string, 4> iconPrefabs;
        std::array<engine::Color, 4> colorsPrefabs;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(const std::vector<LdbProduct>& products, ShopGroupType type);

    ShopGroupType Type() const { return _type; }
    const std::vector<engine::Handle<ProductView>>& ProductViews() const { return _productViews; }

private:
    Parts _parts;
    ShopGroupType _type = ShopGroupType::_None;
    std::vector<engine::Handle<ProductView>> _productViews;
};
