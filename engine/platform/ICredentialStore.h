#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Protected storage for secrets such as the password, kept apart from the plain settings.
// A platform keystore can stand in for the file-based store. Values are never logged.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // False when the value could not be stored durably.
    virtual bool Set(std::string_view key, std::string value) = 0;
    virtual bool Remove(std::string_view key) = 0;
};

}  // namespace engine
