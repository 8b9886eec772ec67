#pragma once

#include "client/ui/MessageView.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "protocol/model/Currency.h"

// The content of the coin and essence shops that the header opens and that open when the user
// is short of a currency: that currency's packs, each closing the shop once bought.
class PopupShopContentView final : public engine::Component {
public:
    // Scene settings.
    struct Parts {
        engine::Handle<engine::Node> productsParent;
        const engine::Template* productTemplate = nullptr;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }

    void Initialize(Currency currencyToBuy, MessageView* messageView);

private:
    Parts _parts;
};
