#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {

namespace {

constexpr double BlockHop = 0.1;
constexpr double SlideHop = 0.01;
constexpr double AbsoluteGate = -70;
constexpr double RelativeGate = -10;
// Seconds of a loop's end run through the filters first, so that its start hears them ring.
constexpr double LoopPriming = 0.5;

class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : _b0(b0), _b1(b1), _b2(b2), _a1(a1), _a2(a2) {}

    // The two stages of the K-weighting, worked out for the sample rate from their analogue
    // form: a shelf lifting the highs by 4 dB, then a high pass at 38 Hz.
    static Biquad Shelf(double rate) {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
    static Biquad RumbleCut(double rate) {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
    // A second-order high pass with the given quality factor.
    static Biquad HighPass(double rate, double cutoff, double q) {
        const double w = 2 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    void Process(std::vector<double>& block) {
        double s1 = _s1, s2 = _s2;
        for (double& sample : block) {
            const double in = sample;
            const double out = _b0 * in + s1;
            s1 = _b1 * in - _a1 * out + s2;
            s2 = _b2 * in - _a2 * out;
            sample = out;
        }
        _s1 = s1;
        _s2 = s2;
    }

private:
    double _b0, _b1, _b2, _a1, _a2;
    double _s1 = 0, _s2 = 0;
};

// The energy of the K-weighted signal in each `segment` samples of the first `count`. Past the
// sound's end a loop goes round again, anything else is silent; a loop's last `priming` samples
// are run through the filters first, uncounted.
std::vector<double> SegmentEnergy(std::span<const float> samples, size_t segment, size_t count,
                                  bool loop, size_t priming, double rate, double above) {
    std::vector<Biquad> filters;
    if (above > 0) {
        // Fourth-order Butterworth: two stages.
        filters.push_back(Biquad::HighPass(rate, above, 0.5411961));
        filters.push_back(Biquad::HighPass(rate, above, 1.3065630));
    }
    filters.push_back(Biquad::Shelf(rate));
    filters.push_back(Biquad::RumbleCut(rate));
    // A loop's end, then the segments one by one, each through every filter in turn.
    const size_t n = samples.size();
    std::vector<double> block;
    const auto weigh = [&](size_t from, size_t length) {
        block.resize(length);
        for (size_t i = 0, at = from % std::max<size_t>(n, 1); i < length; ++i) {
            block[i] = from + i < n || loop ? samples[at] : 0.0f;
            if (++at == n) at = 0;
        }
        for (Biquad& filter : filters)
            filter.Process(block);
    };
    if (loop && priming > 0) weigh(n - std::min(priming, n), std::min(priming, n));
    std::vector<double> energy((count + segment - 1) / segment);
    for (size_t k = 0; k < energy.size(); ++k) {
        weigh(k * segment, std::min(segment, count - k * segment));
        double sum = 0;
        for (double s : block)
            sum += s * s;
        energy[k] = sum;
    }
    return energy;
}

double Lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare)
                          : -std::numeric_limits<double>::infinity();
}

size_t Samples(double seconds, int rate) {
    return static_cast<size_t>(std::lround(seconds * rate));
}

}  // namespace

double Loudness::Integrated(std::span<const float> samples, int rate, bool loop, double above) {
    const size_t n = samples.size();
    if (n == 0) return -std::numeric_limits<double>::infinity();
    const size_t hop = Samples(BlockHop, rate);
    const size_t perBlock = Samples(Momentary, rate) / hop;
    const double block = static_cast<double>(perBlock * hop);
    // A loop's blocks start all round it, and reach round past its end.
    const size_t starts =
        loop ? (n + hop - 1) / hop : std::max(n, perBlock * hop) / hop - perBlock + 1;
    const std::vector<double> energy =
        SegmentEnergy(samples, hop, (starts + perBlock - 1) * hop, loop,
                      loop ? Samples(LoopPriming, rate) : 0, rate, above);
    std::vector<double> blocks;
    for (size_t start = 0; start < starts; ++start) {
        double sum = 0;
        for (size_t k = 0; k < perBlock; ++k)
            sum += energy[start + k];
        blocks.push_back(sum / block);
    }

    const auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double meanSquare : blocks) {
            if (Lufs(meanSquare) <= gate) continue;
            sum += meanSquare;
            ++count;
        }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    const double ungated = Lufs(gatedMean(AbsoluteGate));
    if (!std::isfinite(ungated)) return ungated;
    return Lufs(gatedMean(std::max(AbsoluteGate, ungated + RelativeGate)));
}

double Loudness::Loudest(std::span<const float> samples, int rate, double window, double above) {
    const size_t hop = std::max<size_t>(Samples(SlideHop, rate), 1);
    const size_t perWindow = std::max<size_t>(Samples(window, rate) / hop, 1);
    const size_t starts = (samples.size() + hop - 1) / hop;
    const std::vector<double> energy =
        SegmentEnergy(samples, hop, (starts + perWindow - 1) * hop, false, 0, rate, above);
    double sum = 0, loudest = 0;
    for (size_t k = 0; k < energy.size(); ++k) {
        sum += energy[k];
        if (k >= perWindow) sum -= energy[k - perWindow];
        loudest = std::max(loudest, sum);
    }
    return Lufs(loudest / static_cast<double>(perWindow * hop));
}

}  // namespace engine
