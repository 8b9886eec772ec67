#pragma once

#include "engine/core/Component.h"

// Lays the battle out again when the screen changes size: refits the map, regenerates the
// background and lets localised texts lay themselves out.
class Rearrange final : public engine::Component {
public:
    static void RearrangeAll();

protected:
    void LateUpdate() override;

private:
    int _screenWidth = 0;
    int _screenHeight = 0;
};
