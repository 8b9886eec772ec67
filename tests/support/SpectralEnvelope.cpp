/*
 * Turns samples into overlapping windowed frames, transforms each with an FFT and sums the power
 * into semitone bands, from which the constructor keeps clipped decibel levels. Flatness is
 * gathered in the same pass from the unbanded spectrum. The levels need a second pass, because
 * they are relative to the loudest band of the whole sound, known only after the last frame.
 * Similarity then works on the stored levels alone, so both sounds should be built with their true
 * rates.
 */
#include "tests/support/SpectralEnvelope.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace {

constexpr size_t Frame = 4096;
// A quarter of a frame, so neighbouring frames overlap by three quarters; at 44100 Hz a hop lasts
// about 23 ms.
constexpr size_t Hop = 1024;
constexpr int MaxShift = 1;
// The lower edge of band 0. With 86 semitone bands the top edge lies near 15.8 kHz.
constexpr double LowestBand = 110;
constexpr float Floor = 50;
constexpr double FlatFrom = 200;
constexpr double FlatTo = 8000;

// In place, radix 2; the size is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
    const size_t n = x.size();
    // Puts the input in bit-reversed order, with j counting in reverse from the top bit. For n =
    // 8, index 1 swaps with 4 and 3 with 6; the test i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Merges transforms of half the length into longer ones, doubling until one spans the whole
    // array.
    for (size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / length);
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < length / 2; ++k) {
                const auto even = x[start + k];
                const auto odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

}  // namespace

SpectralEnvelope::SpectralEnvelope(std::span<const float> samples, int rate) {
    std::vector<double> window(Frame);
    // A Hann window fades each frame in and out, which keeps its cut edges from smearing energy
    // across the bands.
    for (size_t i = 0; i < Frame; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / Frame);
    std::vector<std::complex<double>> bins(Frame);
    std::vector<std::array<double, Bands>> power;
    double flatnessSum = 0, energySum = 0;
    for (size_t start = 0; start < samples.size(); start += Hop) {
        for (size_t i = 0; i < Frame; ++i)
            bins[i] = start + i < samples.size() ? samples[start + i] * window[i] : 0.0;
        Fft(bins);
        std::array<double, Bands> bands{};
        std::vector<double> spectrum(Frame / 2);
        // Starts at 1 because bin 0 has frequency zero, whose logarithm is not finite.
        for (size_t k = 1; k < Frame / 2; ++k) {
            spectrum[k] = std::norm(bins[k]);
            const double hertz = static_cast<double>(k) * rate / Frame;
            const int band = static_cast<int>(std::floor(12 * std::log2(hertz / LowestBand)));
            if (band >= 0 && band < Bands) bands[static_cast<size_t>(band)] += spectrum[k];
        }
        // Flatness over the range where the sounds have something to say, with a floor so
        // that a tone's empty bins do not count as infinitely far below it.
        const size_t low = static_cast<size_t>(FlatFrom * Frame / rate);
        // At 44100 Hz the range is bins 18 to 742. The rate must be at least 16000, or high would
        // pass the 2048 bins of the spectrum.
        const size_t high = static_cast<size_t>(FlatTo * Frame / rate);
        const double loudest = *std::max_element(spectrum.begin() + low, spectrum.begin() + high);
        double logSum = 0, sum = 0;
        for (size_t k = low; k < high; ++k) {
            // Bins are raised to at least 60 dB below the loudest, and the tiny addend keeps the
            // logarithm finite in a silent frame.
            const double p = std::max(spectrum[k], loudest * 1e-6) + 1e-30;
            logSum += std::log(p);
            sum += p;
        }
        const double count = static_cast<double>(high - low);
        // Multiplying by the frame's energy, then dividing by the total below, lets loud frames
        // count more than faint ones.
        flatnessSum += std::exp(logSum / count) / (sum / count) * sum;
        energySum += sum;
        power.push_back(bands);
    }
    _flatness = energySum > 0 ? flatnessSum / energySum : 0;

    // Starts above zero so that silence does not divide by zero.
    double loudest = 1e-20;
    for (const auto& bands : power)
        loudest = std::max(loudest, *std::max_element(bands.begin(), bands.end()));
    for (const auto& bands : power) {
        std::array<float, Bands>& levels = _frames.emplace_back();
        for (int b = 0; b < Bands; ++b) {
            const double db = 10 * std::log10(bands[static_cast<size_t>(b)] / loudest + 1e-20);
            // The loudest band becomes 50, one 20 dB lower 30, and anything 50 dB or more below it
            // 0.
            levels[static_cast<size_t>(b)] = std::max(0.0f, static_cast<float>(db) + Floor);
        }
    }
}

double SpectralEnvelope::Similarity(const SpectralEnvelope& a, const SpectralEnvelope& b,
                                    int transpose) {
    const auto energy = [](const SpectralEnvelope& e) {
        double sum = 0;
        for (const auto& frame : e._frames) {
            for (float v : frame)
                sum += static_cast<double>(v) * v;
        }
        return sum;
    };
    const double norm = std::sqrt(energy(a) * energy(b));
    // An empty or silent sound has no energy, and the cosine would divide by zero.
    if (norm <= 0) return 0;
    double best = 0;
    for (int shift = -MaxShift; shift <= MaxShift; ++shift) {
        for (int semitones = -transpose; semitones <= transpose; ++semitones) {
            double dot = 0;
            for (size_t i = 0; i < a._frames.size(); ++i) {
                const auto j = static_cast<std::ptrdiff_t>(i) + shift;
                // Frames without a partner add nothing, yet their energy stays in the norm, so a
                // difference in length lowers the score.
                if (j < 0 || j >= static_cast<std::ptrdiff_t>(b._frames.size())) continue;
                const auto& x = a._frames[i];
                const auto& y = b._frames[static_cast<size_t>(j)];
                // Keeps k + semitones inside the bands: for +2, k runs from 0 to 83, for -2 from 2
                // to 85.
                for (int k = std::max(0, -semitones); k < Bands - std::max(0, semitones); ++k)
                    dot += static_cast<double>(x[static_cast<size_t>(k)]) *
                           y[static_cast<size_t>(k + semitones)];
            }
            best = std::max(best, dot / norm);
        }
    }
    return best;
}
