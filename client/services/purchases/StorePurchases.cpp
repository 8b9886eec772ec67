/*
 * Turns the store's events into one answer for each waiting purchase. Purchase files a callback
 * under the product id and starts the store, which answers through ProcessPurchase or
 * OnPurchaseFailed; both take the callback out with TakeCallback. Until OnInitialized sets
 * _controller, prices are "?" and purchases fail.
 */
#include "client/services/purchases/StorePurchases.h"

#include <utility>
#include <vector>

StorePurchases::StorePurchases(std::unique_ptr<TestStore> store) : _store(std::move(store)) {
    // TestStore answers inside this call, so OnInitialized may run before the constructor ends;
    // the members already have their starting values by then.
    _store->Initialize(std::vector<std::string>(ProductIds.begin(), ProductIds.end()), *this);
}

std::string StorePurchases::GetPrice(const std::string& id) const {
    const TestStore::Product* product = _controller ? _controller->FindProduct(id) : nullptr;
    return product ? product->price : "?";
}

void StorePurchases::Purchase(const std::string& id, PurchaseCallback callback) {
    if (!_controller) {
        callback(false, nullptr);
        return;
    }
    // Filed before the purchase starts, because the store may answer within the next call. A
    // second purchase of the same product replaces a callback still waiting.
    _callbacks[id] = std::move(callback);
    _controller->InitiatePurchase(id);
}

void StorePurchases::Confirm(const std::shared_ptr<IProduct>& product) {
    // Null, or a product of another class, casts to null and is ignored.
    const auto* bought = dynamic_cast<const StoreProduct*>(product.get());
    if (_controller && bought) _controller->ConfirmPendingPurchase(bought->Product());
}

void StorePurchases::OnInitialized(TestStore& controller) {
    _initializing = false;
    _controller = &controller;
}

IStoreListener::ProcessingResult StorePurchases::ProcessPurchase(
    const TestStore::Product& product) {
    if (PurchaseCallback callback = TakeCallback(product.id))
        callback(true, std::make_shared<StoreProduct>(product));
    return ProcessingResult::Pending;
}

void StorePurchases::OnPurchaseFailed(const TestStore::Product& product) {
    if (PurchaseCallback callback = TakeCallback(product.id))
        callback(false, std::make_shared<StoreProduct>(product));
}

StorePurchases::PurchaseCallback StorePurchases::TakeCallback(const std::string& id) {
    const auto found = _callbacks.find(id);
    if (found == _callbacks.end()) return nullptr;
    // Moved out and erased before it is called, so a callback can buy the same product again
    // without losing its new entry.
    PurchaseCallback callback = std::move(found->second);
    _callbacks.erase(found);
    return callback;
}
