#pragma once

#include "client/context/ClientContext.h"
#include "client/ui/Localized.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"

namespace engine {
class Scene;
}

// The matchmaking wait, a scene that replaces all others: waiting music, the countdown of the
// server's estimate and a cancel button, until the server names the user's game.
class WaitingScene final : public engine::Component {
public:
    static constexpr const char* SceneName = "Waiting";

    static void Build(engine::Scene& scene);

    // Loads the waiting scene alone, counting down from the estimate in seconds.
    static void Show(int estimateValue);
    // Scene settings: the countdown label with its panel, the cancel button and the music's
    // source.
    struct Parts {
        engine::Handle<Localized> estimateText;
        engine::Handle<engine::Node> estimatePanel;
        engine::Handle<engine::Button> cancelButton;
        engine::Handle<engine::AudioSource> music;
    };
    void SetParts(const Parts& parts);

    void OnCancelButtonClick();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnGameChanged();
    // Starts the music once it is rendered.
    engine::Routine PlayMusic();
    engine::Routine EnterBattle();

    // The server's estimate of the wait, counted down while the scene shows.
    struct Estimate {
        static constexpr auto Lives = ClientContext::Lifetime::Context;
        float seconds = 0;
    };

    Parts _parts;
    engine::Subscription _cancelClicked;
    engine::Subscription _gameChanged;
    engine::RoutineHandle _playMusic;
    engine::RoutineHandle _enterBattle;
};
