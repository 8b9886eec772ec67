#pragma once

#include <string>
#include <string_view>

namespace server {

// The receipts of the test store that stands in for the app store: the HMAC-SHA256, in
// lower-case hex, of "{store product id}:{transaction id}" (for example "essence_2:T-17")
// under a key the store and the server share.
class StoreReceipt {
public:
    static std::string Sign(std::string_view key, std::string_view storeProductId,
                            std::string_view transactionId);
    static bool Matches(std::string_view receipt, std::string_view key,
                        std::string_view storeProductId, std::string_view transactionId);
};

}  // namespace server
