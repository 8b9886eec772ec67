/*
 * Heads one market group and keeps a list of product views in step with a product list. Initialize
 * redraws the title, icon and colour only for a new type, then refills views by index, making
 * those that are lacking and destroying the surplus.
 */
#include "client/lobby/ui/MarketGroupView.h"

#include <array>

#include "client/lobby/ui/ProductView.h"
#include "engine/core/Node.h"

namespace {

// Indexed by the group type's value, so the order must follow the enum: Coins is 2, "CoinsShop".
constexpr std::array<const char*, 4> TitleKeys{"SpecialShop", "ChestShop", "CoinsShop",
                                               "EssenceShop"};

}  // namespace

void MarketGroupView::Initialize(const std::vector<LdbProduct>& products, ShopGroupType type) {
    const auto index = static_cast<size_t>(type);
    if (type != _type && index < TitleKeys.size()) {
        _type = type;
        if (_parts.title) _parts.title->SetKey(TitleKeys[index]);
        if (_parts.icon) _parts.icon->SetResourcePath(_parts.iconPrefabs[index]);
        if (_parts.background) _parts.background->SetColor(_parts.colorsPrefabs[index]);
    }
    // Views already gone (destroyed from outside) are made again.
    std::erase_if(_productViews, [](const engine::Handle<ProductView>& view) { return !view; });
    // With three views and five products, views 0 to 2 are refilled and 3 and 4 made.
    for (size_t i = 0; i < products.size(); ++i) {
        if (i == _productViews.size()) {
            if (!_parts.productTemplate || !_parts.productsRoot) return;
            engine::Node& node = _parts.productTemplate->Instantiate(_parts.productsRoot.Get());
            _productViews.emplace_back(node.GetComponent<ProductView>());
        }
        if (_productViews[i]) _productViews[i]->Initialize(products[i], nullptr);
    }
    while (_productViews.size() > products.size()) {
        if (_productViews.back()) engine::Node::Destroy(_productViews.back()->GetNode());
        _productViews.pop_back();
    }
}
