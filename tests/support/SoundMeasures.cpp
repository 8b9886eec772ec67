/*
 * Judges clips by their largest absolute sample and expresses ratios of such peaks in decibels.
 */
#include "tests/support/SoundMeasures.h"

#include <algorithm>
#include <cmath>

namespace SoundMeasures {

double Decibels(double level) {
    return 20 * std::log10(level);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

double TailLevel(std::span<const float> samples, int rate) {
    // At 44100 Hz this takes 882 samples; a shorter clip is its own tail.
    const size_t tail = std::min(samples.size(), static_cast<size_t>(rate / 50));
    return Decibels(Peak(samples.last(tail)) / Peak(samples));
}

}  // namespace SoundMeasures
