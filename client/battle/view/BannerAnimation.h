/*
 * Declares a sliding banner that can run its own slide or hand it out as a routine.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RectTransform.h"

// The banner of a player panel that slides out while that player is on turn.
class BannerAnimation final : public engine::Component {
public:
    static constexpr float Duration = 1.0f;

    void Show();
    void Hide();
    // With inEndGameScreen true the slide plays even if the banner is already out.
    engine::Routine ShowRoutine(bool inEndGameScreen);
    engine::Routine HideRoutine();

    engine::Vector2 HidePosition() const { return _hidePosition; }
    engine::Vector2 ShowPosition() const { return _showPosition; }

protected:
    void Awake() override;

private:
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Vector2 _hidePosition;
    engine::Vector2 _showPosition;
    // Holds only slides begun by Show or Hide; those run by a caller are not stopped by them.
    engine::RoutineHandle _slide;
};
