#pragma once

#include <string>

#include "client/services/purchases/IPurchases.h"

// Purchases for builds without an app store: there are no prices and every purchase fails.
class DummyPurchases final : public IPurchases {
public:
    void Initialize() override {}
    std::string GetPrice(const std::string&) const override { return {}; }
    void Purchase(const std::string&, PurchaseCallback callback) override {
        callback(false, nullptr);
    }
    void Confirm(const std::shared_ptr<IProduct>&) override {}
};
