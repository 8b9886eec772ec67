#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundRecipe.h"

// Notes as sound recipes write them: "C4", "F#3", "Bb2" or a MIDI number; chords as "C4+E4+G4"
// or a root and quality, "A3:m7"; a gain as "C4*0.5". A bar is steps split by spaces, each one
// notes, "-" holding the notes before or "." resting.
class NotePattern {
public:
    struct Step {
        std::vector<float> pitches;
        float gain = 1;
    };

    // "x" stands for `hit`, so a drum track can say once what its hits are. Throws
    // std::invalid_argument naming the text when it is not notes.
    static Step Parse(std::string_view text, std::string_view hit = {});
    // The bars played one after another, round and round, over `length` beats.
    static std::vector<engine::SoundRecipe::Note> Notes(const std::vector<std::string>& bars,
                                                        double beatsPerBar, double length,
                                                        std::string_view hit = {});
};
