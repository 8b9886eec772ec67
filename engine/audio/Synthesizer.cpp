#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/audio/Loudness.h"

namespace engine {

namespace {

using Recipe = SoundRecipe;
using Wave = Recipe::Wave;
using FilterKind = Recipe::FilterKind;

constexpr double Rate = Synthesizer::SampleRate;
constexpr double Tau = 2 * std::numbers::pi;
// Control values (envelope, pitch, cutoff) are worked out every this many samples and
// interpolated in between.
constexpr int Block = 32;
constexpr float MinAttack = 0.002f;
constexpr float MinRelease = 0.005f;
// -1 dBFS.
constexpr float Ceiling = 0.891f;
constexpr double LimiterAttack = 0.002;
constexpr double LimiterHold = 0.001;
constexpr double LimiterRelease = 0.05;
// A short sound ends once it has been quiet, below TailFloor times its peak (-60 dB), for
// EndQuiet seconds, fading out over the last EndFade of them.
constexpr double TailFloor = 1e-3;
constexpr double EndQuiet = 0.02;
constexpr double EndFade = 0.01;
// Level below which an echo or a room counts as rung out, and, against the peak, below which
// the effects stop being worked out: for a short sound, with room for the levelling to lift
// its tail against its peak; for a loop, whose tail wraps onto its start, further down.
constexpr double Silence = 1e-4;
constexpr double RenderFloor = 3e-4;
constexpr double LoopWrapFloor = 1e-5;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * Rate));
}

// Phase in turns, back into [0, 1); cheaper than std::floor where that is a library call.
double Wrap(double phase) {
    // The cast cuts towards zero, so a negative phase needs a turn added: -0.25 gives whole 0 and
    // comes back as 0.75.
    const double whole = static_cast<double>(static_cast<int64_t>(phase));
    return phase < whole ? phase - whole + 1 : phase - whole;
}

// A sine by table lookup; phase in turns, from 0 up to 1.
float SineOfTurn(double phase) {
    // The extra entry lets the interpolation read index + 1 at the end: phase 0.9999 lies between
    // entries 4095 and 4096.
    constexpr int Size = 4096;
    static const std::array<float, Size + 1> table = [] {
        std::array<float, Size + 1> t{};
        for (int i = 0; i <= Size; ++i)
            t[i] = static_cast<float>(std::sin(Tau * i / Size));
        return t;
    }();
    const double position = phase * Size;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

float Sine(double phase) {
    return SineOfTurn(Wrap(phase));
}

// The correction that takes the step out of a sawtooth or square wave around its jump at
// phase 0 (phase and step in turns), so that it does not alias.
float PolyBlep(double phase, double step) {
    // The result is -1 at phase 0, nearly 1 just before it, and 0 one step away. A saw leaps from
    // 1 to -1 there, so subtracting this brings both sides near 0, the middle of the jump.
    if (phase < step) {
        const double t = phase / step;
        return static_cast<float>(t + t - t * t - 1);
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return static_cast<float>(t * t + t + t + 1);
    }
    return 0;
}

// The same for the corners of a triangle wave: the step's integral.
float PolyBlamp(double phase, double step) {
    if (phase < step) {
        const double t = phase / step - 1;
        return static_cast<float>(-t * t * t / 3);
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step + 1;
        return static_cast<float>(t * t * t / 3);
    }
    return 0;
}

class Noise {
public:
    // Xorshift never leaves 0, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : _state(seed == 0 ? 0x9E3779B9u : seed) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1;
    }

private:
    uint32_t _state;
};

// A state-variable filter that stays stable while its cutoff moves.
class StateVariableFilter {
public:
    // k, the damping, is the inverse of the resonance: 0.707 gives 1.41. The floor of 0.1 keeps a
    // resonance of 0 from dividing by zero.
    explicit StateVariableFilter(const Recipe::Filter& filter)
        : _kind(filter.kind), _k(1 / std::max(static_cast<double>(filter.resonance), 0.1)) {}

    void Tune(double cutoff) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 19845 Hz. Tune has to come before the first Run, as the coefficients start at 0; the
        // integrator state carries on through later calls.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * Rate) / Rate);
        _a1 = 1 / (1 + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    void Run(std::array<float, Block>& samples, size_t n) {
        switch (_kind) {
            case FilterKind::LowPass:
                return Each(samples, n, [](float, double, double low) { return low; });
            case FilterKind::HighPass:
                return Each(samples, n, [k = _k](float in, double band, double low) {
                    return in - k * band - low;
                });
            case FilterKind::BandPass:
                return Each(samples, n, [k = _k](float, double band, double) { return k * band; });
            case FilterKind::None:
                return;
        }
    }

private:
    template <typename Output>
    void Each(std::array<float, Block>& samples, size_t n, Output output) {
        for (size_t i = 0; i < n; ++i) {
            const double v3 = samples[i] - _ic2;
            const double v1 = _a1 * _ic1 + _a2 * v3;
            const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
            _ic1 = 2 * v1 - _ic1;
            _ic2 = 2 * v2 - _ic2;
            samples[i] = static_cast<float>(output(samples[i], v1, v2));
        }
    }

    FilterKind _kind;
    double _k;
    double _a1 = 0, _a2 = 0, _a3 = 0, _ic1 = 0, _ic2 = 0;
};

// A one-pole low pass, used to darken feedback paths.
class Damper {
public:
    // The pole is how much of the old output's distance from the input is kept per sample: 4000 Hz
    // gives exp(-0.57), about 0.57. A steady input passes unchanged, so damping adds nothing to a
    // loop's feedback.
    explicit Damper(double cutoff) : _pole(static_cast<float>(std::exp(-Tau * cutoff / Rate))) {}
    float Process(float in) { return _out = in + (_out - in) * _pole; }

private:
    float _pole;
    float _out = 0;
};

// Where a note's envelope, pitch and filter are at one moment.
struct Control {
    float level;
    double frequency;
    double cutoff;
};

class NoteVoice {
public:
    NoteVoice(const Recipe::Instrument& instrument, const Recipe::Note& note, double beat)
        : _instrument(instrument),
          _note(note),
          _gate(note.length * beat),
          _attack(std::max(instrument.envelope.attack, MinAttack)),
          _release(std::max(instrument.envelope.release, MinRelease)) {}

    // Until the release has ended, or before that, an envelope that dies away to nothing has
    // fallen below silence.
    double Seconds() const {
        const Recipe::Envelope& e = _instrument.envelope;
        const double released = _gate + _release;
        if (e.sustain > 0 || e.decay <= 0) return released;
        return std::min(released, _attack + e.decay * std::log(1 / Silence) / 3);
    }

    Control At(double t) const {
        const Recipe::Pitch& pitch = _instrument.pitch;
        // The bend grows in a straight line to the note's end and holds through the release: pitch
        // 69 with bend 12 is 75 halfway, or 622 Hz. The floor under the gate allows a length of 0.
        double semitones = _note.pitch + _note.bend * std::min(t / std::max(_gate, 1e-9), 1.0);
        if (pitch.drop != 0)
            semitones += pitch.drop * std::exp(-t / std::max(pitch.dropTime, 1e-4f));
        if (pitch.vibrato != 0) semitones += pitch.vibrato * Sine(pitch.vibratoRate * t);

        const Recipe::Filter& filter = _instrument.filter;
        double cutoff = filter.cutoff;
        if (filter.to > 0) {
            const double sweep = filter.time > 0 ? filter.time : std::max(_gate, 1e-9);
            cutoff *= std::pow(filter.to / filter.cutoff, std::min(t / sweep, 1.0));
        }
        return {Level(t), 440 * std::exp2((semitones - 69) / 12), cutoff};
    }

private:
    // The release starts from the level actually reached, so a note shorter than its attack does
    // not jump: 1 ms into a 2 ms attack that is 0.5. Halfway through the release a quarter of it
    // is left.
    float Level(double t) const {
        if (t < _gate) return Held(t);
        const double r = (t - _gate) / _release;
        return r >= 1 ? 0 : static_cast<float>(Held(_gate) * (1 - r) * (1 - r));
    }
    float Held(double t) const {
        const Recipe::Envelope& e = _instrument.envelope;
        if (t < _attack) return static_cast<float>(t / _attack);
        if (e.decay <= 0) return e.sustain;
        // After `decay` seconds exp(-3), about 5%, of the fall remains: with sustain 0.5 the level
        // is then 0.525.
        return static_cast<float>(e.sustain +
                                  (1 - e.sustain) * std::exp(-3 * (t - _attack) / e.decay));
    }

    const Recipe::Instrument& _instrument;
    const Recipe::Note& _note;
    double _gate;
    double _attack;
    double _release;
};

// One oscillator of a playing note.
class OscillatorVoice {
public:
    OscillatorVoice(const Recipe::Oscillator& oscillator, uint32_t seed)
        : _o(oscillator),
          _ratio(std::exp2(oscillator.pitch / 12)),
          _width(std::clamp(static_cast<double>(oscillator.width), 0.05, 0.95)),
          _noise(seed) {}

    // Adds n samples to mix; steps are the note's phase steps in turns, t the note's time.
    void Add(const std::array<double, Block>& steps, size_t n, double t,
             std::array<float, Block>& mix) {
        switch (_o.wave) {
            case Wave::Sine: {
                const double depth =
                    _o.fmRatio > 0
                        ? _o.fmIndex / Tau * (_o.fmDecay > 0 ? std::exp(-t / _o.fmDecay) : 1)
                        : 0;
                if (depth == 0)
                    return Run(steps, n, mix, [](double p, double) { return SineOfTurn(p); });
                return Run(steps, n, mix, [&](double p, double step) {
                    const double modulator = depth * SineOfTurn(_modulatorPhase);
                    _modulatorPhase = Wrap(_modulatorPhase + step * _o.fmRatio);
                    return Sine(p + modulator);
                });
            }
            case Wave::Triangle:
                return Run(steps, n, mix, [](double p, double step) {
                    const double opposite = p < 0.5 ? p + 0.5 : p - 0.5;
                    return static_cast<float>(4 * std::abs(p - 0.5) - 1) -
                           static_cast<float>(4 * step) *
                               (PolyBlamp(p, step) - PolyBlamp(opposite, step));
                });
            case Wave::Saw:
                return Run(steps, n, mix, [](double p, double step) {
                    return static_cast<float>(2 * p - 1) - PolyBlep(p, step);
                });
            case Wave::Square:
                return Run(steps, n, mix, [w = _width](double p, double step) {
                    const double fall = p < w ? p - w + 1 : p - w;
                    return static_cast<float>((p < w ? 1 : -1) - (2 * w - 1)) + PolyBlep(p, step) -
                           PolyBlep(fall, step);
                });
            case Wave::Noise: {
                const float gain = _o.gain;
                Noise noise = _noise;
                for (size_t i = 0; i < n; ++i)
                    mix[i] += gain * noise.Next();
                _noise = noise;
                return;
            }
        }
    }

private:
    template <typename Shape>
    void Run(const std::array<double, Block>& steps, size_t n, std::array<float, Block>& mix,
             Shape shape) {
        double phase = _phase;
        const double ratio = _ratio;
        const float gain = _o.gain;
        for (size_t i = 0; i < n; ++i) {
            const double step = std::min(steps[i] * ratio, 0.5);
            mix[i] += gain * shape(phase, step);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
        _phase = phase;
    }

    const Recipe::Oscillator& _o;
    double _ratio;
    double _width;
    double _phase = 0;
    double _modulatorPhase = 0;
    Noise _noise;
};

void RenderNote(const Recipe::Instrument& instrument, const Recipe::Note& note, float gain,
                double beat, uint32_t seed, std::vector<float>& out) {
    const NoteVoice voice(instrument, note, beat);
    const size_t start = Samples(note.start * beat);
    if (start >= out.size()) return;
    // A release that runs past the buffer is cut here; for a loop, Render has made room for it.
    const size_t count = std::min(Samples(voice.Seconds()), out.size() - start);
    std::vector<OscillatorVoice> oscillators;
    for (const auto& o : instrument.oscillators)
        oscillators.emplace_back(o, seed++);
    StateVariableFilter filter(instrument.filter);

    std::array<double, Block> steps{};
    std::array<float, Block> mix{};
    Control from = voice.At(0);
    for (size_t begin = 0; begin < count; begin += Block) {
        const size_t n = std::min<size_t>(Block, count - begin);
        const Control to = voice.At(static_cast<double>(begin + n) / Rate);
        // Frequency and level run in straight lines between block edges, and each block starts
        // from the last one's end values, so neither steps at a boundary. The cutoff is held for
        // the whole block instead.
        const double glide = (to.frequency - from.frequency) / static_cast<double>(n);
        for (size_t i = 0; i < n; ++i)
            steps[i] = (from.frequency + glide * i) / Rate;
        mix.fill(0);
        for (auto& oscillator : oscillators)
            oscillator.Add(steps, n, static_cast<double>(begin) / Rate, mix);
        if (instrument.filter.kind != FilterKind::None) {
            filter.Tune(from.cutoff);
            filter.Run(mix, n);
        }
        const float fade = (to.level - from.level) / static_cast<float>(n);
        float* target = out.data() + start + begin;
        for (size_t i = 0; i < n; ++i)
            target[i] += mix[i] * (from.level + fade * i) * gain;
        from = to;
    }
}

// The seconds it takes a feedback loop of this delay to fade to silence.
double RingSeconds(double delaySeconds, double feedback) {
    // Counts laps until the feedback's power is down to Silence: 0.5 needs 14, so a delay of 0.25
    // s rings for 3.5 s. The cap of 0.99 bounds this at 917 laps and keeps a feedback of 1 from
    // dividing by log 1, which is 0.
    if (feedback <= 0) return delaySeconds;
    return delaySeconds * std::ceil(std::log(Silence) / std::log(std::min(feedback, 0.99)));
}

// A block of samples after another, each effect carrying its state from one block to the next.
using Span = std::span<float>;

class EchoEffect {
public:
    explicit EchoEffect(const Recipe::Echo& echo)
        : _echo(echo), _line(echo.mix > 0 ? Samples(echo.time) : 0), _damper(echo.damping) {}

    void Process(Span samples) {
        if (_line.empty()) return;
        const float feedback = _echo.feedback;
        const float mix = _echo.mix;
        Damper damper = _damper;
        float* line = _line.data();
        const size_t size = _line.size();
        size_t at = _at;
        for (float& sample : samples) {
            const float repeat = line[at];
            line[at] = sample + feedback * damper.Process(repeat);
            sample += mix * repeat;
            if (++at == size) at = 0;
        }
        _damper = damper;
        _at = at;
    }

private:
    const Recipe::Echo& _echo;
    std::vector<float> _line;
    Damper _damper;
    size_t _at = 0;
};

// Freeverb's layout in mono: parallel damped combs, then allpasses in series.
constexpr std::array<int, 8> CombLengths{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> AllpassLengths{556, 441, 341, 225};

double RoomFeedback(const Recipe::Room& room) {
    // Stays below 1 so that the combs die away: sizes from 0.9 up give 0.952. TailSeconds sizes a
    // loop's buffer from the same value.
    return 0.7 + 0.28 * std::clamp(room.size, 0.0f, 0.9f);
}

class RoomEffect {
public:
    explicit RoomEffect(const Recipe::Room& room)
        : _mix(room.mix),
          _feedback(static_cast<float>(RoomFeedback(room))),
          _damp(static_cast<float>(std::exp(-Tau * room.damping / Rate))) {
        if (_mix <= 0) return;
        for (size_t i = 0; i < CombLengths.size(); ++i)
            _combs[i].line.resize(static_cast<size_t>(CombLengths[i]));
        for (size_t i = 0; i < AllpassLengths.size(); ++i)
            _allpasses[i].line.resize(static_cast<size_t>(AllpassLengths[i]));
    }

    void Process(Span samples) {
        if (_mix <= 0) return;
        _wet.assign(samples.size(), 0);
        // The state in locals: the compiler cannot tell the lines from the rest.
        const float damp = _damp, feedback = _feedback;
        float* wet = _wet.data();
        for (Comb& comb : _combs) {
            float* line = comb.line.data();
            const size_t size = comb.line.size();
            float store = comb.store;
            size_t at = comb.at;
            for (size_t i = 0; i < samples.size(); ++i) {
                const float out = line[at];
                store = out * (1 - damp) + store * damp;
                line[at] = samples[i] * 0.05f + store * feedback;
                wet[i] += out;
                if (++at == size) at = 0;
            }
            comb.store = store;
            comb.at = at;
        }
        for (Allpass& allpass : _allpasses) {
            float* line = allpass.line.data();
            const size_t size = allpass.line.size();
            size_t at = allpass.at;
            for (size_t i = 0; i < samples.size(); ++i) {
                const float delayed = line[at];
                line[at] = wet[i] + delayed * 0.5f;
                wet[i] = delayed - wet[i];
                if (++at == size) at = 0;
            }
            allpass.at = at;
        }
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += _mix * wet[i];
    }

private:
    struct Comb {
        std::vector<float> line;
        float store = 0;
        size_t at = 0;
    };
    struct Allpass {
        std::vector<float> line;
        size_t at = 0;
    };

    float _mix;
    float _feedback;
    float _damp;
    std::array<Comb, CombLengths.size()> _combs;
    std::array<Allpass, AllpassLengths.size()> _allpasses;
    std::vector<float> _wet;
};

class DcBlocker {
public:
    void Process(Span samples) {
        float previousIn = _previousIn, previousOut = _previousOut;
        for (float& sample : samples) {
            previousOut = sample - previousIn + Pole * previousOut;
            previousIn = sample;
            sample = previousOut;
        }
        _previousIn = previousIn;
        _previousOut = previousOut;
    }

private:
    static constexpr float Pole = static_cast<float>(1 - Tau * 20 / Rate);
    float _previousIn = 0, _previousOut = 0;
};

// Runs the notes through the echo, the room and the DC blocker, a block at a time, and stops
// once, after the last note, the sound has stayed below `quiet` times its peak for longer than
// an echo's repeat: the rest would only be silence. Returns the samples that are kept.
size_t ApplyEffects(const Recipe& recipe, double notesEnd, double quiet,
                    std::vector<float>& samples) {
    constexpr size_t Chunk = 2048;
    EchoEffect echo(recipe.echo);
    RoomEffect room(recipe.room);
    DcBlocker dc;
    const size_t dryEnd = Samples(notesEnd);
    const size_t quietSpan = Samples((recipe.echo.mix > 0 ? recipe.echo.time : 0) + 0.05);
    float peak = 0;
    size_t quietSince = 0;
    for (size_t begin = 0; begin < samples.size(); begin += Chunk) {
        const Span block = Span(samples).subspan(begin, std::min(Chunk, samples.size() - begin));
        echo.Process(block);
        room.Process(block);
        dc.Process(block);
        float blockPeak = 0;
        for (float sample : block)
            blockPeak = std::max(blockPeak, std::abs(sample));
        peak = std::max(peak, blockPeak);
        if (blockPeak > quiet * peak || begin < dryEnd) quietSince = begin + block.size();
        if (begin + block.size() - quietSince >= quietSpan) return begin + block.size();
    }
    return samples.size();
}

// Turns the gain down smoothly around every peak above the ceiling, starting ahead of it.
void Limit(std::vector<float>& samples, bool loop) {
    const size_t n = samples.size();
    std::vector<float> gain(n, 1);
    // Each peak's gain holds over the samples about it, so that a crest over the ceiling is
    // lowered whole rather than cut flat.
    const auto hold = static_cast<std::ptrdiff_t>(LimiterHold * Rate);
    bool over = false;
    for (size_t i = 0; i < n; ++i) {
        const float peak = std::abs(samples[i]);
        if (peak <= Ceiling) continue;
        over = true;
        for (std::ptrdiff_t d = -hold; d <= hold; ++d) {
            const auto at = static_cast<std::ptrdiff_t>(i) + d;
            if (!loop && (at < 0 || at >= static_cast<std::ptrdiff_t>(n))) continue;
            float& g = gain[static_cast<size_t>((at + static_cast<std::ptrdiff_t>(n)) %
                                                static_cast<std::ptrdiff_t>(n))];
            g = std::min(g, Ceiling / peak);
        }
    }
    if (!over) return;
    const float fall = static_cast<float>(1 / (LimiterAttack * Rate));
    const float rise = static_cast<float>(1 / (LimiterRelease * Rate));
    const size_t laps = loop ? 2 : 1;
    for (size_t k = laps * n - 1; k-- > 0;) {
        const size_t i = k % n;
        gain[i] = std::min(gain[i], gain[(i + 1) % n] + fall);
    }
    for (size_t k = 1; k < laps * n; ++k) {
        const size_t i = k % n;
        gain[i] = std::min(gain[i], gain[(i + n - 1) % n] + rise);
    }
    for (size_t i = 0; i < n; ++i)
        samples[i] *= gain[i];
}

// A loop by its integrated loudness, a short sound by its loudest 400 ms.
void Normalize(std::vector<float>& samples, float loudness, bool loop) {
    const double measured =
        loop ? Loudness::Integrated(samples, Synthesizer::SampleRate, true)
             : Loudness::Loudest(samples, Synthesizer::SampleRate, Loudness::Momentary);
    if (!std::isfinite(measured)) return;
    const float gain = static_cast<float>(std::pow(10.0, (loudness - measured) / 20.0));
    for (float& sample : samples)
        sample *= gain;
    Limit(samples, loop);
}

// The seconds from the start until the last note has died away.
double NotesEnd(const Recipe& recipe) {
    const double beat = 60 / recipe.tempo;
    double end = 0;
    for (const auto& track : recipe.tracks) {
        for (const auto& note : track.notes)
            end = std::max(end,
                           note.start * beat + NoteVoice(track.instrument, note, beat).Seconds());
    }
    return end;
}

// The seconds past the recipe's length that its notes, echo and room may still ring.
double TailSeconds(const Recipe& recipe) {
    double tail = std::max(NotesEnd(recipe) - recipe.Seconds(), 0.0);
    if (recipe.echo.mix > 0) tail += RingSeconds(recipe.echo.time, recipe.echo.feedback);
    if (recipe.room.mix > 0) {
        tail += RingSeconds(CombLengths.back() / Rate, RoomFeedback(recipe.room)) +
                (AllpassLengths[0] + AllpassLengths[1]) / Rate;
    }
    return tail;
}

// Ends a short sound once it has stayed below -60 dB of its peak for EndQuiet, fading out
// over the last EndFade, where nothing is left to hear.
void EndWhenRungOut(std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    size_t last = samples.size();
    while (last > 0 && std::abs(samples[last - 1]) <= TailFloor * peak)
        --last;
    samples.resize(std::clamp<size_t>(last + Samples(EndQuiet), 1, samples.size()));
    const size_t fade = std::min(Samples(EndFade), samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::shared_ptr<const AudioClip> Synthesizer::Render(const SoundRecipe& recipe, std::string name) {
    if (!(recipe.tempo > 0) || !(recipe.length > 0) || Samples(recipe.Seconds()) == 0)
        throw std::invalid_argument("a sound needs a positive tempo and length");
    const size_t length = Samples(recipe.Seconds());
    // A short sound also has room for the quiet it ends with.
    std::vector<float> samples(length + Samples(TailSeconds(recipe)) +
                               (recipe.loop ? 0 : Samples(EndQuiet)));

    const double beat = 60 / recipe.tempo;
    for (size_t t = 0; t < recipe.tracks.size(); ++t) {
        const auto& track = recipe.tracks[t];
        for (size_t n = 0; n < track.notes.size(); ++n) {
            const uint32_t seed = recipe.seed * 0x9E3779B1u + static_cast<uint32_t>(t) * 7919u +
                                  static_cast<uint32_t>(n) * 104729u;
            RenderNote(track.instrument, track.notes[n], track.gain * track.notes[n].gain, beat,
                       seed, samples);
        }
    }
    // Past the point the effects stop at, after the notes, the samples are still silent.
    const size_t rung =
        ApplyEffects(recipe, NotesEnd(recipe), recipe.loop ? LoopWrapFloor : RenderFloor, samples);
    samples.resize(std::max(rung, recipe.loop ? length : size_t{1}));

    if (recipe.loop) {
        for (size_t i = length; i < samples.size(); ++i)
            samples[i % length] += samples[i];
        samples.resize(length);
    }
    Normalize(samples, recipe.loudness, recipe.loop);
    if (!recipe.loop) EndWhenRungOut(samples);
    return AudioClip::Create(std::move(name), std::move(samples), 1, SampleRate);
}

}  // namespace engine
