/*
 * Fills a popup shop with one product view for each pack of the wanted currency, handing each view
 * the dialog so that it can close it.
 */
#include "client/lobby/ui/PopupShopContentView.h"

#include "client/data/DataBase.h"
#include "client/lobby/ui/ProductView.h"
#include "engine/core/Node.h"

void PopupShopContentView::Initialize(Currency currencyToBuy, MessageView* messageView) {
    if (!_parts.productsParent || !_parts.productTemplate) return;
    const Ldb& ldb = DataBase::Ldb();
    const std::vector<LdbProduct>* products = currencyToBuy == Currency::Essence
                                                  ? &ldb.EssenceProducts
                                              : currencyToBuy == Currency::Coins ? &ldb.CoinProducts
                                                                                 : nullptr;
    // Only essence and coins have a pack list; any other currency leaves the shop's content as it
    // was.
    if (!products) return;
    for (const LdbProduct& product : *products) {
        engine::Node& node = _parts.productTemplate->Instantiate(_parts.productsParent.Get());
        if (auto* view = node.GetComponent<ProductView>()) view->Initialize(product, messageView);
    }
}
