#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The big 5-4-3-2-1 countdown shown while the server says the turn is about to run out; at 0 it
// plays the turn-skipped banner.
class EndTurnTimer final : public engine::Component {
public:
    static constexpr float Duration = 1.6f;
    static constexpr int TimerMaxValue = 5;

    void Play();
    void Hide();
    bool Playing() const;
    const std::string& Shown() const;
    float Alpha() const;

    // Scene settings.
    void SetParts(engine::Text& timerText, engine::RectTransform& background,
                  engine::CanvasGroup& canvasGroup);

private:
    engine::Routine Countdown();
    engine::Routine FadeIn();

    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::RectTransform> _backgroundRectTransform;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::RoutineHandle _countdown;
    engine::RoutineHandle _fadeIn;
};
