#pragma once

#include <string>

// A product the app store has sold, with what the server needs to check that it was paid.
class IProduct {
public:
    virtual ~IProduct() = default;

    virtual std::string Receipt() const = 0;
    virtual std::string TransactionId() const = 0;
};
