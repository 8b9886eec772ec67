#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"

// Sways its object back and forth about where it stands, for as long as it is shown; put
// back in place when hidden.
class ShakeMe : public engine::Component {
public:
    // How far to each side.
    void SetDelta(engine::Vector3 delta) { _delta = delta; }
    // Seconds for one back-and-forth.
    void SetTime(float time) { _time = time; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Shake();

    engine::Vector3 _delta;
    float _time = 1;
    engine::Vector3 _initialPosition;
    // Whether _initialPosition was taken since the object was last shown.
    bool _shaking = false;
};
