#pragma once

#include <functional>
#include <optional>
#include <string>

// The platform's cloud storage of saved games, used to carry the account's login id and
// password to another device.
class ICloudSave {
public:
    // Either value is none when nothing could be read.
    using ReadCredentialsCallback =
        std::function<void(std::optional<std::string> login, std::optional<std::string> password)>;

    virtual ~ICloudSave() = default;

    virtual void Init() = 0;
    virtual void WriteCredentials(const std::string& login, const std::string& password) = 0;
    virtual void ReadCredentials(ReadCredentialsCallback callback) = 0;
    // The signed-in platform user's display name, or empty.
    virtual std::string DefaultName() const = 0;
};
