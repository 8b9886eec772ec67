#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/services/purchases/IProduct.h"

// The app store's real-money products ("essence_1" to "essence_5"). The store only takes the
// payment; the game then hands the receipt to the server, which grants the product.
class IPurchases {
public:
    // The product is none when the store could not be asked at all.
    using PurchaseCallback = std::function<void(bool success, std::shared_ptr<IProduct> product)>;

    virtual ~IPurchases() = default;

    virtual void Initialize() = 0;
    // The store's price text of the product.
    virtual std::string GetPrice(const std::string& id) const = 0;
    virtual void Purchase(const std::string& id, PurchaseCallback callback) = 0;
    // Tells the store the purchase is complete, so that it stops holding it open.
    virtual void Confirm(const std::shared_ptr<IProduct>& product) = 0;
};
