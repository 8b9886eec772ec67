#pragma once

#include <vector>

#include "client/sound/Sound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// Plays every variant of every sound key once, one after another, naming on screen the one
// that plays, so that all the game's sounds can be listened over in about a minute.
class SoundGalleryPlayer final : public engine::Component {
public:
    // The pause between two sounds, in seconds.
    static constexpr float Gap = 0.15f;

    SoundGalleryPlayer(std::vector<Sound> sounds, engine::Handle<engine::AudioSource> source,
                       engine::Handle<engine::Text> label);

protected:
    void Start() override;

private:
    engine::Routine PlayAll();

    std::vector<Sound> _sounds;
    engine::Handle<engine::AudioSource> _source;
    engine::Handle<engine::Text> _label;
};
