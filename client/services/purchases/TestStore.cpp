/*
 * Plays the part of a store entirely in memory, answering its listener within the calls
 * themselves. Initialize picks the products to sell, InitiatePurchase turns a copy of one into a
 * signed purchase and reports it, and _pending holds the transaction ids still open. Initialize
 * must come before InitiatePurchase, whose answers go through _listener.
 */
#include "client/services/purchases/TestStore.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "client/services/purchases/IStoreListener.h"

namespace {

std::string LowerHex(const unsigned char* bytes, size_t count) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        // The high four bits come first and every byte gives two digits, so 0x0A becomes "0a".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xF];
    }
    return text;
}

std::string NewTransactionId() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 only on success; otherwise the bytes can't serve as an id. The 16 bytes
    // make 32 hex digits.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("No randomness for a transaction id");
    return LowerHex(bytes.data(), bytes.size());
}

std::string Sign(const std::string& key, const std::string& productId,
                 const std::string& transactionId) {
    // The server must build exactly this text to get the same signature, for example "essence_1:"
    // followed by the 32 digits.
    const std::string message = productId + ":" + transactionId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    // HMAC writes the size of its result to length, 32 bytes for SHA-256, so only that part of the
    // larger buffer becomes the 64-digit receipt.
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac.data(),
         &length);
    return LowerHex(mac.data(), length);
}

}  // namespace

TestStore::Catalogue TestStore::EssenceCatalogue() {
    return {{"essence_1", "$0.99"},
            {"essence_2", "$1.99"},
            {"essence_3", "$3.99"},
            {"essence_4", "$9.99"},
            {"essence_5", "$19.99"}};
}

TestStore::TestStore(std::string receiptKey, Catalogue catalogue)
    : _receiptKey(std::move(receiptKey)), _catalogue(std::move(catalogue)) {}

void TestStore::Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) {
    _listener = &listener;
    for (const std::string& id : productIds) {
        // Ids that the catalogue lacks are left out without a word; only an empty result counts as
        // failure.
        if (const auto price = _catalogue.find(id); price != _catalogue.end())
            _products[id] = Product{id, price->second, "", ""};
    }
    if (_products.empty()) {
        listener.OnInitializeFailed();
    } else {
        listener.OnInitialized(*this);
    }
}

const TestStore::Product* TestStore::FindProduct(std::string_view id) const {
    const auto found = _products.find(id);
    return found != _products.end() ? &found->second : nullptr;
}

void TestStore::InitiatePurchase(const std::string& id) {
    const Product* known = FindProduct(id);
    if (!known) {
        // An unknown product still gets an answer, carrying just its id, so that the listener can
        // find who is waiting.
        _listener->OnPurchaseFailed(Product{id, "", "", ""});
        return;
    }
    // A copy, so the product on sale keeps its empty receipt and transaction id for the next
    // purchase.
    Product bought = *known;
    bought.transactionId = NewTransactionId();
    bought.receipt = Sign(_receiptKey, bought.id, bought.transactionId);
    // Open before the listener hears of it, which may confirm it at once.
    _pending.insert(bought.transactionId);
    // Complete closes the purchase now; with Pending it stays open until ConfirmPendingPurchase.
    if (_listener->ProcessPurchase(bought) == IStoreListener::ProcessingResult::Complete)
        _pending.erase(bought.transactionId);
}

void TestStore::ConfirmPendingPurchase(const Product& product) {
    // Goes by transaction id alone, and confirming one that is not open changes nothing.
    _pending.erase(product.transactionId);
}

bool TestStore::IsPending(std::string_view transactionId) const {
    return _pending.contains(transactionId);
}
