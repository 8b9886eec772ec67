#pragma once

#include <array>
#include <span>
#include <vector>

// How a sound's spectrum moves over time, coarsely, the way an ear tells two sounds apart:
// the level in bands a semitone wide, every 23 ms, in dB above a floor 50 dB under the
// sound's loudest band. Two sounds with the same figure on the same notes have nearly the
// same envelope, whatever their levels.
class SpectralEnvelope {
public:
    static constexpr int Bands = 86;

    SpectralEnvelope(std::span<const float> samples, int rate);

    // The cosine between the two envelopes, the shorter one padded with silence, at the best
    // of shifts in time of up to 23 ms and of transpositions up to `transpose` semitones
    // either way: 1 for the same sound, 0 for nothing in common.
    static double Similarity(const SpectralEnvelope& a, const SpectralEnvelope& b,
                             int transpose = 0);
    // The power spectrum's geometric over its arithmetic mean between 200 Hz and 8 kHz,
    // averaged over the frames by their energy: about 0.5 for white noise, near 0 for a few
    // pure tones.
    double Flatness() const { return _flatness; }

private:
    std::vector<std::array<float, Bands>> _frames;
    double _flatness = 0;
};
