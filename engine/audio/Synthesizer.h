#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

// Makes the game's sounds and music from recipes rather than recordings: band-limited
// oscillators shaped by envelopes and filters, mixed, echoed, levelled and limited. The same
// recipe always gives the same samples.
class Synthesizer {
public:
    static constexpr int SampleRate = 44100;

    // A mono clip: a loop exactly the recipe's length, a short sound until its tail is below
    // -60 dB of its peak; std::invalid_argument when its tempo or length is not positive.
    static std::shared_ptr<const AudioClip> Render(const SoundRecipe& recipe, std::string name);
};

}  // namespace engine
