#pragma once

#include <string>

#include "client/services/cloudsave/ICloudSave.h"

// Cloud save for platforms without one: stores nothing and finds nothing.
class DummyCloudSave final : public ICloudSave {
public:
    void Init() override {}
    void WriteCredentials(const std::string& /*login*/, const std::string& /*password*/) override {}
    void ReadCredentials(ReadCredentialsCallback callback) override {
        callback(std::nullopt, std::nullopt);
    }
    std::string DefaultName() const override { return {}; }
};
