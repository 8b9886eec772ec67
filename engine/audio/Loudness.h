#pragma once

#include <span>

namespace engine {

// How loud a sound is to a listener, read the way broadcast loudness meters read it: the
// signal K-weighted (the head's boost of the presence range, bass taken down), its mean
// square over windows, in LUFS. The synthesizer levels the game's sounds by it.
class Loudness {
public:
    // Window lengths in seconds: momentary and short-term loudness.
    static constexpr double Momentary = 0.4;
    static constexpr double ShortTerm = 3;

    // The gated loudness of the whole sound: blocks of 400 ms every 100 ms, leaving out those
    // below -70 LUFS and then those more than 10 LU below the rest. A loop's blocks run round
    // its end; a sound shorter than a block counts as one block padded with silence. With
    // `above` (Hz), only what lies above that frequency is heard, as on a phone's speaker.
    // Minus infinity for silence.
    static double Integrated(std::span<const float> samples, int rate, bool loop, double above = 0);
    // The loudest window of `window` seconds over the sound followed by silence, the window
    // sliding 10 ms at a time. Minus infinity for silence.
    static double Loudest(std::span<const float> samples, int rate, double window,
                          double above = 0);
};

}  // namespace engine
