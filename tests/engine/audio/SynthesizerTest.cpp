/*
 * Renders small recipes and measures the samples that come out: length, pitch, folded harmonics,
 * filter response, clicks, loudness and the join of a loop. Most tests build a one-track recipe
 * with Recipe and Tone, render it, and pass slices of the result to the measuring helpers.
 * Rendering levels each clip to a target loudness, so amplitudes are compared as ratios within a
 * clip or after matching gains, not as absolute values.
 */
#include "engine/audio/Synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Loudness.h"
#include "tests/support/SoundMeasures.h"

namespace {

using engine::SoundRecipe;
using engine::Synthesizer;
using SoundMeasures::Decibels;
using SoundMeasures::Peak;
using Wave = SoundRecipe::Wave;
using FilterKind = SoundRecipe::FilterKind;

constexpr double Rate = Synthesizer::SampleRate;
// About 1 dB below full scale.
constexpr float Ceiling = 0.8913f;

// Full sustain between a 5 ms attack and a 10 ms release keeps the level steady in the middle of a
// note, where most measurements are taken.
SoundRecipe::Instrument Tone(Wave wave = Wave::Sine) {
    SoundRecipe::Instrument instrument;
    instrument.oscillators = {{wave}};
    instrument.envelope = {0.005f, 0, 1, 0.01f};
    return instrument;
}

// One track of notes at 60 beats a minute, so beats are seconds.
SoundRecipe Recipe(double seconds, SoundRecipe::Instrument instrument,
                   std::vector<SoundRecipe::Note> notes) {
    // The tempo keeps its default here; a test that needs another sets it on the result.
    SoundRecipe recipe;
    recipe.length = seconds;
    recipe.tracks = {{std::move(instrument), 1, std::move(notes)}};
    return recipe;
}

// Returns a copy, since the clip itself is gone when this function ends.
std::vector<float> Render(const SoundRecipe& recipe) {
    return Synthesizer::Render(recipe, "test")->Samples();
}

// The end is cut to the clip but the start is not, so the start must lie inside it. The span
// borrows the samples, and the vector has to outlive it.
std::span<const float> Seconds(const std::vector<float>& samples, double from, double to) {
    const auto begin = static_cast<size_t>(from * Rate);
    const auto end = std::min(samples.size(), static_cast<size_t>(to * Rate));
    return std::span(samples).subspan(begin, end - begin);
}

// Needs at least one sample, as the sum is divided by their number.
double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

float LargestStep(std::span<const float> samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// The loudest momentary reading, the measure by which the levelling test judges a recipe's target.
double Loudness(std::span<const float> samples) {
    return engine::Loudness::Loudest(samples, Synthesizer::SampleRate, engine::Loudness::Momentary);
}

// The amplitude of one frequency, from a Hann-windowed Fourier sum.
double Amplitude(std::span<const float> samples, double frequency) {
    double re = 0, im = 0, weights = 0;
    const double n = static_cast<double>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // The weight falls to zero at both ends of the slice, so a cycle cut off there does not
        // spill into other frequencies and hide the faint ones being looked for.
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / n);
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / Rate;
        re += w * samples[i] * std::cos(angle);
        im += w * samples[i] * std::sin(angle);
        weights += w;
    }
    // A sine of amplitude A sums to A / 2 times the total weight, whatever its phase, so doubling
    // gives A back.
    return 2 * std::hypot(re, im) / weights;
}

// Frequency from the upward zero crossings.
double Frequency(std::span<const float> samples) {
    std::vector<size_t> crossings;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) crossings.push_back(i);
    }
    // One crossing bounds no whole cycle. Returning 0 avoids a division by zero and fails the
    // pitch check.
    if (crossings.size() < 2) return 0;
    // N crossings enclose N - 1 cycles: 22 crossings spread over 2105 samples give 44100 * 21 /
    // 2105, about 440 Hz.
    return Rate * static_cast<double>(crossings.size() - 1) /
           static_cast<double>(crossings.back() - crossings.front());
}

// Note 69 is 440 Hz and 12 semitones double it, so 57 gives 220. Fractions are allowed, for points
// along a glide.
double Hertz(double midi) {
    return 440 * std::exp2((midi - 69) / 12);
}

TEST(SynthesizerTest, RendersALoopExactlyItsLengthTheSameEveryTime) {
    struct Case {
        float tempo;
        double beats;
        size_t frames;
    };
    // Frames are beats * 60 / tempo * 44100: three beats at 120 last 1.5 s, or 66150 frames. One
    // beat at 93 comes to 28451.6, which shows that the count is rounded, not cut.
    for (const Case& c : {Case{60, 0.25, 11025}, Case{120, 3, 66150}, Case{93, 1, 28452}}) {
        SoundRecipe recipe = Recipe(c.beats, Tone(Wave::Noise), {{0, c.beats, 60}});
        recipe.tempo = c.tempo;
        recipe.loop = true;
        recipe.tracks.push_back({Tone(Wave::Saw), 0.5f, {{0, 0.1, 72, 5}}});
        // The room rings on after the notes, yet must not make the loop any longer.
        recipe.room.mix = 0.3f;
        const auto clip = Synthesizer::Render(recipe, "music/Forest");
        EXPECT_EQ(clip->Name(), "music/Forest");
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), Synthesizer::SampleRate);
        EXPECT_EQ(clip->Frames(), c.frames) << c.tempo << " bpm";
        // The samples are compared exactly, so noise has to start from the same state in each
        // rendering.
        EXPECT_EQ(Render(recipe), clip->Samples()) << "noise too comes out the same";
        recipe.loop = false;
        EXPECT_EQ(Render(recipe), Render(recipe)) << "and so does a short sound";
    }
}

TEST(SynthesizerTest, AShortSoundRingsOutBeforeItEnds) {
    struct Case {
        const char* what;
        SoundRecipe recipe;
        // Seconds the clip runs at least and at most.
        double least;
        double most;
    };
    // The note ends at 0.2 s and its release 0.3 s later, so the clip should run to about 0.5 s
    // although the recipe's length is 0.2.
    SoundRecipe::Instrument released = Tone(Wave::Triangle);
    released.envelope = {0.005f, 0, 1, 0.3f};
    SoundRecipe echoed = Recipe(0.2, Tone(), {{0, 0.1, 72}});
    echoed.echo = {0.15f, 0.6f, 4000, 0.5f};
    SoundRecipe roomy = Recipe(0.2, Tone(Wave::Saw), {{0, 0.1, 60}});
    roomy.room = {0.8f, 6000, 0.4f};
    // Here the length is 1 s but the note is over after about 0.11 s; the silence behind it has to
    // be cut off.
    SoundRecipe trailing = Recipe(1, Tone(), {{0, 0.1, 69}});
    const std::vector<Case> cases{
        {"a release past the length", Recipe(0.2, released, {{0, 0.2, 57}}), 0.4, 0.55},
        {"an echo", echoed, 1, 3},
        {"a room", roomy, 0.5, 3},
        {"silence after the notes", trailing, 0.1, 0.2},
        {"nothing", Recipe(0.5, Tone(), {}), 0, 0.03},
    };
    for (const Case& c : cases) {
        const auto clip = Synthesizer::Render(c.recipe, "test");
        // The room made for the tail is given back once the sound has rung out.
        EXPECT_EQ(clip->Samples().capacity(), clip->Samples().size()) << c.what;
        const std::vector<float>& samples = clip->Samples();
        const double seconds = static_cast<double>(samples.size()) / Rate;
        EXPECT_GE(seconds, c.least) << c.what;
        EXPECT_LE(seconds, c.most) << c.what;
        // Ending on exact silence leaves no step when playback stops. Even the recipe without
        // notes must therefore give at least one sample.
        EXPECT_EQ(samples.back(), 0) << c.what;
        // Without notes the clip is silent and has no peak to set its tail against.
        if (Peak(samples) > 0) {
            EXPECT_LE(SoundMeasures::TailLevel(samples, Synthesizer::SampleRate), -60) << c.what;
        }
    }
}

TEST(SynthesizerTest, RejectsATempoOrLengthThatIsNotPositive) {
    // The last length is positive but far shorter than one frame, so it would round to an empty
    // clip and is refused as well.
    for (const auto& [tempo, length] :
         {std::pair{0.0f, 1.0}, std::pair{-60.0f, 1.0}, std::pair{60.0f, 0.0},
          std::pair{60.0f, -2.0}, std::pair{60.0f, 1e-9}}) {
        SoundRecipe recipe = Recipe(length, Tone(), {});
        recipe.tempo = tempo;
        EXPECT_THROW(Synthesizer::Render(recipe, "bad"), std::invalid_argument) << tempo << length;
    }
}

TEST(SynthesizerTest, PlaysNotesAtTheirPitchAndGlidesThem) {
    struct Case {
        const char* what;
        float pitch;
        float bend;
        float oscillatorPitch;
        double startHertz;
        double endHertz;
    };
    // Pitches are measured over 50 ms, whose middle lies 0.025 s from either end of a one-second
    // note. A bend of 12 from note 57 has then moved by 0.3 at the start and 11.7 at the end,
    // hence 57.3 and 68.7.
    const std::vector<Case> cases{
        {"A4", 69, 0, 0, 440, 440},
        {"middle C", 60, 0, 0, 261.63, 261.63},
        {"an octave bend", 57, 12, 0, Hertz(57.3), Hertz(68.7)},
        {"a fall", 76, -7, 0, Hertz(75.8), Hertz(69.2)},
        {"an oscillator an octave up", 57, 0, 12, 440, 440},
    };
    for (const Case& c : cases) {
        SoundRecipe::Instrument instrument = Tone();
        // The oscillator's pitch is added to the note's: 57 + 12 is 69, or 440 Hz.
        instrument.oscillators[0].pitch = c.oscillatorPitch;
        const auto samples = Render(Recipe(1.1, instrument, {{0, 1, c.pitch, c.bend}}));
        EXPECT_NEAR(Frequency(Seconds(samples, 0, 0.05)), c.startHertz, c.startHertz * 0.03)
            << c.what;
        EXPECT_NEAR(Frequency(Seconds(samples, 0.95, 1)), c.endHertz, c.endHertz * 0.03) << c.what;
    }
}

TEST(SynthesizerTest, BandLimitsItsWaves) {
    // A high note, whose harmonics above half the sample rate fold back into the audible
    // range unless the wave is band-limited: at about -23 dB for a plain sawtooth or square
    // wave and -47 dB for a plain triangle.
    const double note = 98;
    // About 2349 Hz, so harmonic 10 is the first above half the sample rate.
    const double f = Hertz(note);
    for (const auto& [wave, most] : {std::pair{Wave::Saw, -40.0}, std::pair{Wave::Square, -40.0},
                                     std::pair{Wave::Triangle, -60.0}}) {
        const auto samples = Render(Recipe(0.6, Tone(wave), {{0, 0.6, static_cast<float>(note)}}));
        const auto steady = Seconds(samples, 0.1, 0.5);
        double worst = 0;
        for (int harmonic = 10; harmonic <= 18; ++harmonic) {
            // A harmonic above half the rate comes back mirrored: the 14th, at about 32890 Hz,
            // would be heard at 11210 Hz. The 18th lands near 1812 Hz, and a 19th would lie above
            // the sample rate itself.
            const double folded = Rate - harmonic * f;
            // Harmonics 10 to 13 fold to places above 12 kHz and are left out of the judgement.
            if (folded > 0 && folded < 12000) worst = std::max(worst, Amplitude(steady, folded));
        }
        EXPECT_LT(Decibels(worst / Amplitude(steady, f)), most)
            << "wave " << static_cast<int>(wave);
    }
}

TEST(SynthesizerTest, FiltersPassTheirBandAndStopTheRest) {
    struct Case {
        FilterKind kind;
        float cutoff;
        float pitch;
        bool passes;
    };
    // The last case sets a cutoff far below its tone with no filter kind, so the cutoff must then
    // have no effect.
    const std::vector<Case> cases{
        {FilterKind::LowPass, 1000, 57, true},    {FilterKind::LowPass, 1000, 105, false},
        {FilterKind::HighPass, 2000, 57, false},  {FilterKind::HighPass, 2000, 110, true},
        {FilterKind::BandPass, 1000, 83, true},   {FilterKind::BandPass, 1000, 45, false},
        {FilterKind::BandPass, 1000, 115, false}, {FilterKind::None, 100, 110, true},
    };
    for (const Case& c : cases) {
        // The same tone twice, straight and then through the filter, in one clip.
        SoundRecipe::Instrument filtered = Tone();
        filtered.filter = {c.kind, c.cutoff};
        // Both tones share one clip because levelling scales a whole clip: in two clips it would
        // make up for what the filter takes away.
        SoundRecipe recipe = Recipe(1, Tone(), {{0, 0.45, c.pitch}});
        recipe.tracks.push_back({filtered, 1, {{0.5, 0.45, c.pitch}}});
        const auto samples = Render(recipe);
        // Each slice starts 0.1 s into its tone and ends before the release, so attack and release
        // do not count.
        const double change =
            Decibels(Rms(Seconds(samples, 0.6, 0.9)) / Rms(Seconds(samples, 0.1, 0.4)));
        if (c.passes) {
            // A passing tone may lose up to 3.5 dB, about a third of its amplitude; a stopped one
            // must fall below a quarter.
            EXPECT_GT(change, -3.5) << static_cast<int>(c.kind) << " at " << Hertz(c.pitch);
        } else {
            EXPECT_LT(change, -12) << static_cast<int>(c.kind) << " at " << Hertz(c.pitch);
        }
    }
}

TEST(SynthesizerTest, NotesStartAndStopWithoutClicks) {
    struct Case {
        const char* what;
        double seconds;
        SoundRecipe::Envelope envelope;
        SoundRecipe::Note note;
    };
    // In the last case the note would run to 0.6 s in a recipe 0.3 s long, and the clip must still
    // end at zero without a jump.
    const std::vector<Case> cases{
        {"no attack or release", 0.5, {0, 0, 1, 0}, {0.1, 0.2, 45}},
        {"starting the clip", 0.5, {0, 0, 1, 0}, {0, 0.2, 45}},
        {"past the clip's length", 0.3, {0.01f, 0, 1, 0.05f}, {0.1, 0.5, 45}},
    };
    // A triangle wave starts at its peak: only the envelope keeps it from jumping there.
    const double waveStep = 4 * Hertz(45) / Rate;
    // The envelope may move the level by no more than its whole range in 2 ms.
    const double rampStep = 1 / (0.002 * Rate);
    for (const Case& c : cases) {
        SoundRecipe::Instrument instrument = Tone(Wave::Triangle);
        instrument.envelope = c.envelope;
        const auto samples = Render(Recipe(c.seconds, instrument, {c.note}));
        // A product of wave and envelope moves by no more than the sum of their steps, here about
        // 0.010 + 0.011 of the peak. Scaling by the peak makes the bound independent of the
        // levelling.
        EXPECT_LE(LargestStep(samples), Peak(samples) * (waveStep + rampStep)) << c.what;
        EXPECT_EQ(samples.front(), 0) << c.what;
        EXPECT_EQ(samples.back(), 0) << c.what;
    }
}

TEST(SynthesizerTest, LevelsEverySoundToItsLoudnessBelowTheCeiling) {
    struct Case {
        const char* what;
        SoundRecipe recipe;
        float loudness;
        // The limiter may take a little off sounds whose peaks stand far above their body.
        double allowance;
    };
    SoundRecipe::Instrument pluck = Tone(Wave::Saw);
    // With no sustain the pluck dies within 30 ms. Loudness is averaged over a much longer window,
    // so reaching the target needs high peaks, which the limiter may hold back.
    pluck.envelope = {0, 0.03f, 0, 0.01f};
    const SoundRecipe chord = Recipe(1, Tone(), {{0, 0.9, 60}, {0, 0.9, 64}, {0, 0.9, 67}});
    // The quiet tone and the loud square play their notes at volumes 400 times apart, yet both
    // must come out at -17.
    const std::vector<Case> cases{
        {"a quiet tone", Recipe(0.5, Tone(), {{0, 0.4, 60, 0, 0.01f}}), -17, 0.1},
        {"a loud square", Recipe(0.5, Tone(Wave::Square), {{0, 0.4, 48, 0, 4}}), -17, 0.1},
        {"noise", Recipe(0.3, Tone(Wave::Noise), {{0, 0.2, 60}}), -24, 0.1},
        {"a short pluck", Recipe(0.2, pluck, {{0, 0.01, 72}}), -24, 3},
        {"a chord", chord, -26, 0.1},
        {"a chord pushed against the ceiling", chord, -6, 3},
    };
    for (const Case& c : cases) {
        SoundRecipe recipe = c.recipe;
        recipe.loudness = c.loudness;
        const auto samples = Render(recipe);
        // The upper bound is tight for every case; only the lower one gives way by the allowance.
        EXPECT_LE(Loudness(samples), c.loudness + 0.1) << c.what;
        EXPECT_GE(Loudness(samples), c.loudness - c.allowance) << c.what;
        const float peak = Peak(samples);
        EXPECT_LE(peak, Ceiling) << c.what;
        // Three equal samples in a row at the peak would mean that the wave was cut off flat
        // instead of being turned down. The check looks back two samples, so it starts at the
        // third.
        for (size_t i = 2; i < samples.size(); ++i) {
            ASSERT_FALSE(std::abs(samples[i]) == peak && samples[i - 1] == samples[i] &&
                         samples[i - 2] == samples[i])
                << c.what << ": flattened at " << i;
        }
    }
}

TEST(SynthesizerTest, ALoopPlaysRoundAsIfItNeverStopped) {
    // A phrase whose last note, echo and room ring on past the loop's end, against the same
    // phrase played four times over without looping.
    SoundRecipe::Instrument instrument;
    instrument.oscillators = {{Wave::Saw, 0.5f}, {Wave::Triangle, 1, 12}};
    instrument.envelope = {0.01f, 0.2f, 0.6f, 0.3f};
    instrument.filter = {FilterKind::LowPass, 3000, 800, 0.5f};
    SoundRecipe loop;
    loop.tempo = 120;
    loop.length = 4;
    loop.loop = true;
    // A low target keeps the peaks far below the ceiling. Limiting would change the shape of the
    // wave, and then no single gain could match the two clips.
    loop.loudness = -30;
    loop.echo = {0.3f, 0.5f, 3000, 0.3f};
    loop.room = {0.5f, 4000, 0.3f};
    // The last note starts at beat 2.5 and holds for 2, half a beat past the loop's end, so its
    // remainder has to sound over the start.
    loop.tracks = {{instrument, 1, {{0, 1, 60}, {1.5, 0.5, 64, 2}, {2.5, 2, 67}}}};

    SoundRecipe played = loop;
    played.loop = false;
    // Four rounds of four beats, with each copy of the notes moved on by the beats before it.
    played.length = 16;
    played.tracks[0].notes.clear();
    for (double start : {0.0, 4.0, 8.0, 12.0}) {
        for (SoundRecipe::Note note : loop.tracks[0].notes) {
            note.start += start;
            played.tracks[0].notes.push_back(note);
        }
    }

    const auto looped = Render(loop);
    const auto whole = Render(played);
    // Four beats at 120 a minute are two seconds.
    ASSERT_EQ(looped.size(), 88200u);
    // The third time round, which hears the two before it ring on; the levels differ by a
    // factor, since each clip is levelled on its own.
    const auto third = std::span(whole).subspan(2 * looped.size(), looped.size());
    double dot = 0, power = 0;
    for (size_t i = 0; i < looped.size(); ++i) {
        dot += static_cast<double>(looped[i]) * third[i];
        power += static_cast<double>(third[i]) * third[i];
    }
    // The least-squares gain, the factor that brings the third round closest to the loop. If they
    // differ only in level, nothing remains after the subtraction.
    const double gain = dot / power;
    std::vector<float> difference(looped.size());
    for (size_t i = 0; i < looped.size(); ++i)
        difference[i] = looped[i] - static_cast<float>(gain * third[i]);
    // What remains must be under a thousandth of the loop's own level.
    EXPECT_LT(Decibels(Rms(difference) / Rms(looped)), -60);
    // Going from the last sample back to the first is then no bigger a jump than those found
    // inside the loop.
    EXPECT_LT(std::abs(looped.front() - looped.back()), LargestStep(looped));
}

}  // namespace
