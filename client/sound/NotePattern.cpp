/*
 * Reads the short text notation for notes and lays it out in time. Notes splits each bar into
 * words and gives each an equal share of the bar; Parse turns a word into pitches and a gain,
 * going through AddChord for each part between plus signs and Pitch for each root. Anything
 * unreadable ends in Fail, which throws with the text at fault, so no partial result comes back.
 */
#include "client/sound/NotePattern.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

struct Quality {
    std::string_view name;
    std::vector<int> intervals;
};

// Each chord's distances from its root in semitones, the root itself being 0. Names are matched
// whole, so "m" is never taken for the start of "maj7" and the order is free.
const std::array<Quality, 11> Qualities{{
    {"maj", {0, 4, 7}},
    {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},
    {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},
    {"dim", {0, 3, 6}},
    {"5", {0, 7}},
    {"add9", {0, 4, 7, 14}},
    {"madd9", {0, 3, 7, 14}},
}};

[[noreturn]] void Fail(std::string_view text) {
    throw std::invalid_argument("not notes: \"" + std::string(text) + "\"");
}

template <typename T>
T Number(std::string_view text, std::string_view whole) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "4x" and an empty text both fail.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) Fail(whole);
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which are no use as a pitch or gain.
        if (!std::isfinite(value)) Fail(whole);
    }
    return value;
}

float Pitch(std::string_view note, std::string_view whole) {
    if (note.empty()) Fail(whole);
    if (note[0] >= '0' && note[0] <= '9') return Number<float>(note, whole);
    // A letter's place is its semitone above C: D is at 2, F at 5, B at 11. The spaces stand for
    // the notes between, so a space must be refused as a letter.
    constexpr std::string_view Letters = "C D EF G A B";
    const size_t semitone = Letters.find(note[0]);
    if (note[0] == ' ' || semitone == std::string_view::npos) Fail(whole);
    int accidental = 0;
    note.remove_prefix(1);
    if (!note.empty() && (note[0] == '#' || note[0] == 'b')) {
        accidental = note[0] == '#' ? 1 : -1;
        note.remove_prefix(1);
    }
    const int octave = Number<int>(note, whole);
    if (octave < -1 || octave > 9) Fail(whole);
    // MIDI numbering, where C4 is 60: "F#3" gives 12 * 4 + 5 + 1 = 54, and "Bb2" gives 12 * 3 + 11
    // - 1 = 46.
    return static_cast<float>(12 * (octave + 1) + static_cast<int>(semitone) + accidental);
}

void AddChord(std::string_view chord, std::string_view whole, std::vector<float>& pitches) {
    const size_t colon = chord.find(':');
    // Without a colon, substr takes the whole text as the root.
    const float root = Pitch(chord.substr(0, colon), whole);
    if (colon == std::string_view::npos) {
        pitches.push_back(root);
        return;
    }
    const std::string_view name = chord.substr(colon + 1);
    for (const Quality& quality : Qualities) {
        if (quality.name != name) continue;
        // "A3:m7" has root 57 and adds 57, 60, 64 and 67.
        for (int interval : quality.intervals)
            pitches.push_back(root + static_cast<float>(interval));
        return;
    }
    Fail(whole);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (true) {
        const size_t begin = text.find_first_not_of(" \t\n");
        if (begin == std::string_view::npos) return words;
        text.remove_prefix(begin);
        // The last word has no blank after it; the search then gives npos, which min cuts to the
        // end of the text.
        const size_t end = std::min(text.find_first_of(" \t\n"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

}  // namespace

NotePattern::Step NotePattern::Parse(std::string_view text, std::string_view hit) {
    const size_t star = text.find('*');
    const std::string_view notes = text.substr(0, star);
    Step step;
    if (star != std::string_view::npos) step.gain = Number<float>(text.substr(star + 1), text);
    if (notes == "x") {
        // A hit that itself contains "x" is refused, so the call below goes no deeper than one
        // level.
        if (hit.empty() || hit.find('x') != std::string_view::npos) Fail(text);
        // Only the pitches of the hit are taken; the gain is the step's own, so "x*0.5" plays at
        // 0.5 whatever gain the hit names.
        step.pitches = Parse(hit).pitches;
        return step;
    }
    // The end itself is included, so that "C4+" or an empty text reaches AddChord with an empty
    // part and fails instead of passing unnoticed.
    for (size_t begin = 0; begin <= notes.size();) {
        const size_t plus = std::min(notes.find('+', begin), notes.size());
        AddChord(notes.substr(begin, plus - begin), text, step.pitches);
        begin = plus + 1;
    }
    return step;
}

std::vector<engine::SoundRecipe::Note> NotePattern::Notes(const std::vector<std::string>& bars,
                                                          double beatsPerBar, double length,
                                                          std::string_view hit) {
    std::vector<engine::SoundRecipe::Note> notes;
    if (bars.empty()) return notes;
    // The notes that a "-" holds on.
    std::pair<size_t, size_t> held{0, 0};
    // The bars repeat until length is covered. beatsPerBar must be above zero for the loop to get
    // there.
    for (size_t bar = 0; bar * beatsPerBar < length; ++bar) {
        const std::vector<std::string_view> steps = Words(bars[bar % bars.size()]);
        if (steps.empty()) Fail(bars[bar % bars.size()]);
        // Each bar has its own step: 4 beats over 8 words make steps of 0.5.
        const double stepBeats = beatsPerBar / static_cast<double>(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            const double start = static_cast<double>(bar) * beatsPerBar + stepBeats * i;
            if (start >= length) break;
            if (steps[i] == "-") {
                // The range outlives the bar, so a "-" that opens a bar lengthens the last notes
                // of the bar before. In 4 beats, "C4 - . E4" holds C4 for 2 beats and starts E4 at
                // 3.
                for (size_t n = held.first; n < held.second; ++n)
                    notes[n].length += stepBeats;
            } else if (steps[i] == ".") {
                // An empty range, so a "-" after a rest lengthens nothing.
                held = {notes.size(), notes.size()};
            } else {
                const Step step = Parse(steps[i], hit);
                held.first = notes.size();
                for (float pitch : step.pitches)
                    notes.push_back({start, stepBeats, pitch, 0, step.gain});
                held.second = notes.size();
            }
        }
    }
    return notes;
}
