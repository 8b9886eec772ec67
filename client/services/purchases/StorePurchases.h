#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/services/purchases/IProduct.h"
#include "client/services/purchases/IPurchases.h"
#include "client/services/purchases/IStoreListener.h"
#include "client/services/purchases/TestStore.h"

// Purchases through the app store, which starts connecting as soon as this is made. Each
// purchase waits, by product, for the store's answer; a paid one stays open in the store until
// the game confirms it.
class StorePurchases final : public IPurchases, public IStoreListener {
public:
    // The store's product of a purchase: its receipt and transaction id.
    class StoreProduct final : public IProduct {
    public:
        explicit StoreProduct(TestStore::Product product) : _product(std::move(product)) {}

        std::string Receipt() const override { return _product.receipt; }
        std::string TransactionId() const override { return _product.transactionId; }
        const TestStore::Product& Product() const { return _product; }

    private:
        TestStore::Product _product;
    };

    static constexpr std::array<std::string_view, 5> ProductIds{
        "essence_1", "essence_2", "essence_3", "essence_4", "essence_5"};

    explicit StorePurchases(std::unique_ptr<TestStore> store);

    bool Initializing() const { return _initializing; }
    bool Supported() const { return _controller != nullptr; }
    // Paid purchases the game has not confirmed yet.
    std::size_t OpenPurchases() const { return _controller ? _controller->PendingCount() : 0; }

    // The store started connecting when this was made.
    void Initialize() override {}
    // "?" while the store is not ready or does not know the product.
    std::string GetPrice(const std::string& id) const override;
    // A store that is not ready fails the purchase at once, with no product.
    void Purchase(const std::string& id, PurchaseCallback callback) override;
    void Confirm(const std::shared_ptr<IProduct>& product) override;

    void OnInitialized(TestStore& controller) override;
    void OnInitializeFailed() override { _initializing = false; }
    // Calls the purchase's waiting callback, if any, and keeps the purchase open in any case.
    ProcessingResult ProcessPurchase(const TestStore::Product& product) override;
    void OnPurchaseFailed(const TestStore::Product& product) override;

private:
    // Takes the callback waiting for the product, if any, out of the waiting ones.
    PurchaseCallback TakeCallback(const std::string& id);

    std::unique_ptr<TestStore> _store;
    bool _initializing = true;
    TestStore* _controller = nullptr;
    std::map<std::string, PurchaseCallback> _callbacks;
};
