#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

// A number shown somewhere in the lobby, with how far it has come within its step: it redraws
// only when the value or the progress differs from what it shows.
class AValueDisplay : public engine::Component {
public:
    void SetValue(int value, float progress);

protected:
    virtual void OnChange(int value, float progress) = 0;

private:
    std::optional<int32_t> _value;
    std::optional<float> _progress;
};
