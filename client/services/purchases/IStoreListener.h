#pragma once

#include "client/services/purchases/TestStore.h"

// What the app store tells the game: whether it is ready, and how each purchase went.
class IStoreListener {
public:
    enum class ProcessingResult { Complete, Pending };

    virtual ~IStoreListener() = default;

    // The controller stays the store's; it lives as long as the store.
    virtual void OnInitialized(TestStore& controller) = 0;
    virtual void OnInitializeFailed() = 0;
    // A paid purchase; Pending keeps it open in the store until it is confirmed.
    virtual ProcessingResult ProcessPurchase(const TestStore::Product& product) = 0;
    virtual void OnPurchaseFailed(const TestStore::Product& product) = 0;
};
