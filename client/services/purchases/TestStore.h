#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class IStoreListener;

// Stands in for the app store on the desktop: it sells the products of its catalogue at once,
// without asking, and signs each purchase's receipt with the key the local server checks: the
// HMAC-SHA256, in lower-case hex, of "{product id}:{transaction id}". Every purchase has a new
// random transaction id and stays pending until it is confirmed.
class TestStore {
public:
    struct Product {
        std::string id;
        // The price as the store shows it.
        std::string price;
        // Empty until the product is bought.
        std::string receipt;
        std::string transactionId;
    };
    // Prices by product id.
    using Catalogue = std::map<std::string, std::string, std::less<>>;

    // The client's setting of the key, which must be the server's.
    static constexpr std::string_view ReceiptKeySetting = "Store:ReceiptKey";
    static constexpr std::string_view DefaultReceiptKey = "vestrik-test-store";

    // The essence packs "essence_1" to "essence_5".
    static Catalogue EssenceCatalogue();

    explicit TestStore(std::string receiptKey, Catalogue catalogue = EssenceCatalogue());
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // Answers at once: ready with those of the products that the catalogue has, or failed when
    // it has none of them. The listener must outlive the store.
    void Initialize(const std::vector<std::string>& productIds, IStoreListener& listener);
    // Among the products the store was initialised with.
    const Product* FindProduct(std::string_view id) const;
    void InitiatePurchase(const std::string& id);
    void ConfirmPendingPurchase(const Product& product);
    bool IsPending(std::string_view transactionId) const;
    std::size_t PendingCount() const { return _pending.size(); }

private:
    std::string _receiptKey;
    Catalogue _catalogue;
    IStoreListener* _listener = nullptr;
    std::map<std::string, Product, std::less<>> _products;
    std::set<std::string, std::less<>> _pending;
};
