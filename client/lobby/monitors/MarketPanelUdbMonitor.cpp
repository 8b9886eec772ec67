/*
 * Fills the market page with four product groups, on enabling and again after each loot or market
 * event. The group views are made once from the template and kept, so a rebuild only initializes
 * them anew with the current products.
 */
#include "client/lobby/monitors/MarketPanelUdbMonitor.h"

#include "client/data/DataBase.h"
#include "client/data/UdbMonitor.h"
#include "client/lobby/ui/MarketGroupView.h"
#include "engine/core/Node.h"

void MarketPanelUdbMonitor::OnEnable() {
    _lootChanged = UdbMonitor::LootChanged().Subscribe([this] { RebuildList(); });
    _marketChanged = UdbMonitor::MarketChanged().Subscribe([this] { RebuildList(); });
    RebuildList();
}

void MarketPanelUdbMonitor::OnDisable() {
    _lootChanged.Reset();
    _marketChanged.Reset();
}

void MarketPanelUdbMonitor::RebuildList() {
    // Views that are gone leave empty handles; dropping them first lets the loop below make
    // replacements up to the full count.
    std::erase_if(_groupViews, [](const engine::Handle<MarketGroupView>& view) { return !view; });
    while (_groupViews.size() < Groups && _parts.groupTemplate && _parts.shopListTransform) {
        engine::Node& node = _parts.groupTemplate->Instantiate(_parts.shopListTransform.Get());
        _groupViews.emplace_back(node.GetComponent<MarketGroupView>());
    }
    // The fixed indices below need all four views.
    if (_groupViews.size() < Groups) return;
    const Ldb& ldb = DataBase::Ldb();
    const Udb* udb = DataBase::Udb();
    using Type = MarketGroupView::ShopGroupType;
    // Only the special offers depend on the user data, so without it that group alone is empty.
    _groupViews[0]->Initialize(udb ? udb->SpecialProducts() : std::vector<LdbProduct>{},
                               Type::SpecialOffer);
    _groupViews[1]->Initialize(ldb.ChestProducts, Type::Chest);
    _groupViews[2]->Initialize(ldb.CoinProducts, Type::Coins);
    _groupViews[3]->Initialize(ldb.EssenceProducts, Type::Essence);
}
