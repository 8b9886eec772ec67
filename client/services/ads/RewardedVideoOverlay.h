#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The desktop's simulated rewarded video: a full-screen overlay above everything, on a
// persistent object, that dims the game and shows a panel playing the "video" as a filling bar,
// the seconds left and a close button. The video is finished when the count reaches zero;
// closing it earlier forfeits the reward. A click on the panel is a click on the ad.
class RewardedVideoOverlay final : public engine::Component {
public:
    struct Events {
        std::function<void()> finished;
        std::function<void(bool finished)> closed;
        std::function<void()> clicked;
    };

    static constexpr const char* ObjectName = "RewardedVideo";
    // Above every other canvas of the game.
    static constexpr int SortingOrder = 30000;

    // Counts in real seconds, whatever the time scale.
    static RewardedVideoOverlay& Open(float seconds, Events events);

    bool Finished() const { return _finished; }
    // What the close button does: reports the close and takes the overlay away.
    void Close();
    // Takes the overlay away without reporting anything.
    void Dismiss();

protected:
    void Update() override;

private:
    // Shows the video `elapsed` real seconds after it opened.
    void Play(double elapsed);

    float _seconds = 0;
    Events _events;
    double _openedAt = 0;
    bool _finished = false;
    bool _closed = false;
    engine::Handle<engine::Text> _countdown;
    engine::Handle<engine::Image> _played;
    engine::Subscription _closeClicked;
    engine::Subscription _panelClicked;
};
