#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "protocol/json/Field.h"

// A sound recipe as its data file writes it: waves and filters by name, notes as text (see
// NotePattern), given one by one or, for music, as bars of steps that repeat to the end. The
// parts that are plain numbers are the synthesizer's own, with its defaults.
struct SoundRecipeRecord {
    using Recipe = engine::SoundRecipe;

    struct Oscillator : Recipe::Oscillator {
        // "sine", "triangle", "square", "saw" or "noise".
        std::string waveName = "sine";

        static constexpr auto Fields() {
            using O = Recipe::Oscillator;
            return std::tuple{Field{"wave", &Oscillator::waveName},
                              Field{"gain", &O::gain},
                              Field{"pitch", &O::pitch},
                              Field{"width", &O::width},
                              Field{"fmRatio", &O::fmRatio},
                              Field{"fmIndex", &O::fmIndex},
                              Field{"fmDecay", &O::fmDecay}};
        }
    };
    struct Envelope : Recipe::Envelope {
        static constexpr auto Fields() {
            using E = Recipe::Envelope;
            return std::tuple{Field{"attack", &E::attack}, Field{"decay", &E::decay},
                              Field{"sustain", &E::sustain}, Field{"release", &E::release}};
        }
    };
    struct Filter : Recipe::Filter {
        // "none", "lowpass", "highpass" or "bandpass".
        std::string kindName = "none";

        static constexpr auto Fields() {
            using F = Recipe::Filter;
            return std::tuple{Field{"kind", &Filter::kindName}, Field{"cutoff", &F::cutoff},
                              Field{"to", &F::to}, Field{"time", &F::time},
                              Field{"resonance", &F::resonance}};
        }
    };
    struct Pitch : Recipe::Pitch {
        static constexpr auto Fields() {
            using P = Recipe::Pitch;
            return std::tuple{Field{"drop", &P::drop}, Field{"dropTime", &P::dropTime},
                              Field{"vibrato", &P::vibrato}, Field{"vibratoRate", &P::vibratoRate}};
        }
    };
    struct Instrument {
        std::vector<Oscillator> oscillators;
        Envelope envelope;
        Filter filter;
        Pitch pitch;

        static constexpr auto Fields() {
            return std::tuple{Field{"oscillators", &Instrument::oscillators},
                              Field{"envelope", &Instrument::envelope},
                              Field{"filter", &Instrument::filter},
                              Field{"pitch", &Instrument::pitch}};
        }
    };
    // In beats, like the recipe's length.
    struct Note {
        double at = 0;
        double length = 1;
        std::string pitch = "A4";
        float bend = 0;
        float gain = 1;

        static constexpr auto Fields() {
            return std::tuple{Field{"at", &Note::at}, Field{"length", &Note::length},
                              Field{"pitch", &Note::pitch}, Field{"bend", &Note::bend},
                              Field{"gain", &Note::gain}};
        }
    };
    struct Track {
        Instrument instrument;
        float gain = 1;
        std::vector<Note> notes;
        std::vector<std::string> bars;
        // What an "x" in the bars plays.
        std::string hit;

        static constexpr auto Fields() {
            return std::tuple{Field{"instrument", &Track::instrument}, Field{"gain", &Track::gain},
                              Field{"notes", &Track::notes}, Field{"bars", &Track::bars},
                              Field{"hit", &Track::hit}};
        }
    };
    struct Echo : Recipe::Echo {
        static constexpr auto Fields() {
            using E = Recipe::Echo;
            return std::tuple{Field{"time", &E::time}, Field{"feedback", &E::feedback},
                              Field{"damping", &E::damping}, Field{"mix", &E::mix}};
        }
    };
    struct Room : Recipe::Room {
        static constexpr auto Fields() {
            using R = Recipe::Room;
            return std::tuple{Field{"size", &R::size}, Field{"damping", &R::damping},
                              Field{"mix", &R::mix}};
        }
    };

    float tempo = 60;
    // Beats; at the default tempo, seconds.
    double length = 1;
    double beatsPerBar = 4;
    bool loop = false;
    uint32_t seed = 1;
    std::vector<Track> tracks;
    Echo echo;
    Room room;

    static constexpr auto Fields() {
        using R = SoundRecipeRecord;
        return std::tuple{Field{"tempo", &R::tempo},
                          Field{"length", &R::length},
                          Field{"beatsPerBar", &R::beatsPerBar},
                          Field{"loop", &R::loop},
                          Field{"seed", &R::seed},
                          Field{"tracks", &R::tracks},
                          Field{"echo", &R::echo},
                          Field{"room", &R::room}};
    }

    // The recipe for the synthesizer, levelled to `loudness` LUFS; std::invalid_argument
    // saying what is wrong with it.
    Recipe ToRecipe(float loudness) const;
};
