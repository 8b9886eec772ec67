/*
 * Turns a parsed sound record into the recipe the synthesizer plays. ToRecipe checks the numbers
 * that timing rests on, copies the plain settings, then builds each track: the instrument through
 * ToInstrument, the notes through NotePattern. Waves and filters arrive as text and are looked up
 * in two tables; a name found in neither place throws, so a caller gets a whole recipe or none.
 */
#include "client/sound/SoundRecipeRecord.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "client/sound/NotePattern.h"
#include "protocol/json/JsonCodec.h"

template class Json<SoundRecipeRecord>;

namespace {

using Recipe = engine::SoundRecipe;

// The match is exact, case included: "Sine" is not "sine" and throws. `what` serves only to word
// the message.
template <typename E, size_t N>
E Named(const std::array<std::pair<std::string_view, E>, N>& names, const std::string& name,
        std::string_view what) {
    for (const auto& [text, value] : names) {
        if (text == name) return value;
    }
    throw std::invalid_argument("unknown " + std::string(what) + " \"" + name + "\"");
}

constexpr std::array<std::pair<std::string_view, Recipe::Wave>, 5> Waves{{
    {"sine", Recipe::Wave::Sine},
    {"triangle", Recipe::Wave::Triangle},
    {"square", Recipe::Wave::Square},
    {"saw", Recipe::Wave::Saw},
    {"noise", Recipe::Wave::Noise},
}};

constexpr std::array<std::pair<std::string_view, Recipe::FilterKind>, 4> FilterKinds{{
    {"none", Recipe::FilterKind::None},
    {"lowpass", Recipe::FilterKind::LowPass},
    {"highpass", Recipe::FilterKind::HighPass},
    {"bandpass", Recipe::FilterKind::BandPass},
}};

Recipe::Instrument ToInstrument(const SoundRecipeRecord::Instrument& record) {
    if (record.oscillators.empty())
        throw std::invalid_argument("an instrument without oscillators");
    // The record's envelope, filter and pitch derive from the recipe's own types and are copied as
    // those. The filter's name is not part of that copy, so its kind is set next.
    Recipe::Instrument instrument{{}, record.envelope, record.filter, record.pitch};
    instrument.filter.kind = Named(FilterKinds, record.filter.kindName, "filter");
    for (const auto& oscillator : record.oscillators) {
        instrument.oscillators.push_back(oscillator);
        instrument.oscillators.back().wave = Named(Waves, oscillator.waveName, "wave");
    }
    return instrument;
}

}  // namespace

engine::SoundRecipe SoundRecipeRecord::ToRecipe(float loudness) const {
    // Negated comparisons refuse NaN too, since NaN > 0 is false.
    if (!(tempo > 0) || !(length > 0) || !(beatsPerBar > 0))
        throw std::invalid_argument("tempo, length and beatsPerBar must be positive");
    Recipe recipe;
    recipe.tempo = tempo;
    recipe.length = length;
    recipe.loop = loop;
    recipe.seed = seed;
    recipe.loudness = loudness;
    recipe.echo = echo;
    recipe.room = room;
    for (const Track& track : tracks) {
        Recipe::Track& out = recipe.tracks.emplace_back();
        out.instrument = ToInstrument(track.instrument);
        out.gain = track.gain;
        for (const Note& note : track.notes) {
            const NotePattern::Step step = NotePattern::Parse(note.pitch, track.hit);
            // A chord becomes one note per pitch, all with the same start, length and bend. The
            // gains multiply: 0.5 on the note and 0.5 on the step give 0.25.
            for (float pitch : step.pitches)
                out.notes.push_back(
                    {note.at, note.length, pitch, note.bend, note.gain * step.gain});
        }
        // Bars add to the single notes, so a track may use both. The joined list is not sorted by
        // start time.
        const auto barNotes = NotePattern::Notes(track.bars, beatsPerBar, length, track.hit);
        out.notes.insert(out.notes.end(), barNotes.begin(), barNotes.end());
    }
    return recipe;
}
