#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A sound for the synthesizer to make: tracks of notes, each played by its own instrument, in
// beats at a tempo, then an echo and a room, levelled to a loudness. A short sound rings on past
// its length until its tail has died away; a loop wraps what rings past its end round onto its
// start, so it repeats seamlessly.
struct SoundRecipe {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class FilterKind { None, LowPass, HighPass, BandPass };

    struct Oscillator {
        Wave wave = Wave::Sine;
        float gain = 1;
        // Semitones above the note; fractions detune.
        float pitch = 0;
        // Square only: the part of each period spent high.
        float width = 0.5f;
        // Sine only: its phase is modulated by a sine at fmRatio times its frequency, by
        // fmIndex radians, dying away over fmDecay seconds (0 keeps it). No modulation at 0.
        float fmRatio = 0;
        float fmIndex = 0;
        float fmDecay = 0;
    };
    // Seconds, with sustain a level; attacks shorter than 2 ms are lengthened to 2 ms so that
    // notes never click in. Decay falls from full to the sustain level; release follows the
    // note's end down to silence.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 1;
        float release = 0.05f;
    };
    // The cutoff in Hz glides to `to` (0: it stays) over `time` seconds (0: the note's length).
    struct Filter {
        FilterKind kind = FilterKind::None;
        float cutoff = 1000;
        float to = 0;
        float time = 0;
        float resonance = 0.707f;
    };
    // Semitones: the note starts `drop` above its pitch and falls to it over about dropTime
    // seconds; vibrato swings it by that much either way at vibratoRate Hz.
    struct Pitch {
        float drop = 0;
        float dropTime = 0.05f;
        float vibrato = 0;
        float vibratoRate = 5;
    };
    struct Instrument {
        std::vector<Oscillator> oscillators;
        Envelope envelope;
        Filter filter;
        Pitch pitch;
    };
    // Start and length in beats; pitch as a MIDI note number, 69 being A at 440 Hz; bend in
    // semitones reached by the note's end.
    struct Note {
        double start = 0;
        double length = 1;
        float pitch = 69;
        float bend = 0;
        float gain = 1;
    };
    struct Track {
        Instrument instrument;
        float gain = 1;
        std::vector<Note> notes;
    };
    // Repeats after `time` seconds, each `feedback` times the one before with the highs above
    // `damping` Hz taken off; mix is the level of the repeats against the dry sound. Off at 0.
    struct Echo {
        float time = 0;
        float feedback = 0.3f;
        float damping = 4000;
        float mix = 0;
    };
    // A small room's reverberation: size between 0 and 1 sets how long it rings, damping in
    // Hz how dark it gets, mix its level against the dry sound. Off at 0.
    struct Room {
        float size = 0.5f;
        float damping = 5000;
        float mix = 0;
    };

    // Beats per minute.
    float tempo = 60;
    // Beats.
    double length = 1;
    bool loop = false;
    uint32_t seed = 1;
    // LUFS: a loop's integrated loudness, a short sound's loudest 400 ms (see Loudness), is
    // brought to this; peaks stay below -1 dBFS.
    float loudness = -18;
    std::vector<Track> tracks;
    Echo echo;
    Room room;

    double Seconds() const { return length * 60 / tempo; }
};

}  // namespace engine
