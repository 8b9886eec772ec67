/*
 * Reads recipes written as JSON into a record, then has the record's ToRecipe build the recipe the
 * synthesizer plays. The first test follows one full recipe through both steps and compares the
 * result field by field, down to the notes worked out from pitch texts and bars. The second feeds
 * recipes that are well-formed JSON but have wrong content, and expects ToRecipe to throw with an
 * exact message. Both go through the same reading helper, so a parse failure shows up apart from a
 * conversion failure.
 */
#include "client/sound/SoundRecipeRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "protocol/json/Json.h"

namespace {

using Recipe = engine::SoundRecipe;

// A parse error is reported as a non-fatal failure and the record is returned all the same, so the
// caller carries on with whatever was filled in. A test that sees this failure should be read from
// here first, as later mismatches may only follow from it.
SoundRecipeRecord Read(const std::string& text) {
    SoundRecipeRecord record;
    const JsonStatus status = Json<SoundRecipeRecord>::Read(text, record);
    EXPECT_TRUE(status.Ok()) << status.Error();
    return record;
}

TEST(SoundRecipeRecordTest, MakesTheSynthesizersRecipeFromTheFile) {
    // The loudness is the one value here that does not come from the text: it is the -20 handed to
    // ToRecipe at the end of this statement.
    const Recipe recipe = Read(R"({
        "tempo": 120, "length": 8, "beatsPerBar": 2, "loop": true, "seed": 7,
        "tracks": [
            {"instrument": {
                 "oscillators": [{"wave": "saw", "gain": 0.5, "pitch": 12},
                                 {"wave": "sine", "fmRatio": 3.5, "fmIndex": 2, "fmDecay": 0.2},
                                 {"wave": "square", "width": 0.25}],
                 "envelope": {"attack": 0.01, "sustain": 0.5},
                 "filter": {"kind": "bandpass", "cutoff": 800, "to": 2000, "time": 0.1,
                            "resonance": 2},
                 "pitch": {"drop": 12, "dropTime": 0.02, "vibrato": 0.1, "vibratoRate": 6}},
             "gain": 0.8,
             "notes": [{"at": 0.5, "length": 0.25, "pitch": "A4+E5*0.5", "bend": -2,
                        "gain": 0.5}],
             "bars": ["C4 - - -", "x"], "hit": "C2"},
            {"instrument": {"oscillators": [{"wave": "noise"}, {"wave": "triangle"}],
                            "filter": {"kind": "highpass"}}}
        ],
        "echo": {"time": 0.25, "feedback": 0.4, "damping": 3000, "mix": 0.2},
        "room": {"size": 0.6, "damping": 4000, "mix": 0.3}
    })")
                              .ToRecipe(-20);

    EXPECT_EQ(recipe.tempo, 120);
    EXPECT_EQ(recipe.length, 8);
    EXPECT_TRUE(recipe.loop);
    EXPECT_EQ(recipe.seed, 7u);
    EXPECT_EQ(recipe.loudness, -20);
    EXPECT_EQ(recipe.echo.time, 0.25f);
    // The f suffix matters for values such as 0.4 that binary cannot hold exactly: the float
    // nearest 0.4 and the double nearest 0.4 are different numbers, and EXPECT_EQ compares
    // exactly.
    EXPECT_EQ(recipe.echo.feedback, 0.4f);
    EXPECT_EQ(recipe.echo.damping, 3000);
    EXPECT_EQ(recipe.echo.mix, 0.2f);
    EXPECT_EQ(recipe.room.size, 0.6f);
    EXPECT_EQ(recipe.room.damping, 4000);
    EXPECT_EQ(recipe.room.mix, 0.3f);
    // Fatal, because the tracks are indexed below and a shorter list would be read past its end.
    ASSERT_EQ(recipe.tracks.size(), 2u);

    const Recipe::Track& track = recipe.tracks[0];
    EXPECT_EQ(track.gain, 0.8f);
    const auto& oscillators = track.instrument.oscillators;
    ASSERT_EQ(oscillators.size(), 3u);
    EXPECT_EQ(oscillators[0].wave, Recipe::Wave::Saw);
    EXPECT_EQ(oscillators[0].gain, 0.5f);
    EXPECT_EQ(oscillators[0].pitch, 12);
    EXPECT_EQ(oscillators[1].wave, Recipe::Wave::Sine);
    EXPECT_EQ(oscillators[1].fmRatio, 3.5f);
    EXPECT_EQ(oscillators[1].fmIndex, 2);
    EXPECT_EQ(oscillators[1].fmDecay, 0.2f);
    EXPECT_EQ(oscillators[2].wave, Recipe::Wave::Square);
    EXPECT_EQ(oscillators[2].width, 0.25f);
    EXPECT_EQ(oscillators[2].gain, 1) << "what a file leaves out keeps the synthesizer's default";

    const Recipe::Envelope& envelope = track.instrument.envelope;
    EXPECT_EQ(envelope.attack, 0.01f);
    // Decay and release are not in the text, so they are compared with a default-made envelope
    // instead of a number; changing the synthesizer's defaults then does not break this test.
    EXPECT_EQ(envelope.decay, Recipe::Envelope{}.decay);
    EXPECT_EQ(envelope.sustain, 0.5f);
    EXPECT_EQ(envelope.release, Recipe::Envelope{}.release);
    const Recipe::Filter& filter = track.instrument.filter;
    EXPECT_EQ(filter.kind, Recipe::FilterKind::BandPass);
    EXPECT_EQ(filter.cutoff, 800);
    EXPECT_EQ(filter.to, 2000);
    EXPECT_EQ(filter.time, 0.1f);
    EXPECT_EQ(filter.resonance, 2);
    const Recipe::Pitch& pitch = track.instrument.pitch;
    EXPECT_EQ(pitch.drop, 12);
    EXPECT_EQ(pitch.dropTime, 0.02f);
    EXPECT_EQ(pitch.vibrato, 0.1f);
    EXPECT_EQ(pitch.vibratoRate, 6);

    // The listed notes, then the bars' notes over the whole length.
    struct Expected {
        double start;
        double length;
        float pitch;
        float bend;
        float gain;
    };
    // "A4+E5*0.5" is a chord: two notes, 69 and 76, with the same start, length and bend, and each
    // gain is the note's 0.5 times the text's 0.5, so 0.25. The length of 8 at 2 beats a bar makes
    // four bars, so the two written bars play twice, at 0 and 2, then 4 and 6. In "C4 - - -" the
    // dashes hold the note through the bar's four steps, 2 beats in all; "x" is a single step as
    // long as the bar and plays the track's hit, C2, which is 36.
    const std::vector<Expected> notes{{0.5, 0.25, 69, -2, 0.25f}, {0.5, 0.25, 76, -2, 0.25f},
                                      {0, 2, 60, 0, 1},           {2, 2, 36, 0, 1},
                                      {4, 2, 60, 0, 1},           {6, 2, 36, 0, 1}};
    ASSERT_EQ(track.notes.size(), notes.size());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(track.notes[i].start, notes[i].start) << i;
        EXPECT_EQ(track.notes[i].length, notes[i].length) << i;
        EXPECT_EQ(track.notes[i].pitch, notes[i].pitch) << i;
        EXPECT_EQ(track.notes[i].bend, notes[i].bend) << i;
        EXPECT_EQ(track.notes[i].gain, notes[i].gain) << i;
    }

    // The second track names only waves and a filter kind, so it shows what stays at its default:
    // the cutoff, and a note list that is empty because neither notes nor bars are given.
    const Recipe::Track& plain = recipe.tracks[1];
    EXPECT_EQ(plain.instrument.oscillators[0].wave, Recipe::Wave::Noise);
    EXPECT_EQ(plain.instrument.oscillators[1].wave, Recipe::Wave::Triangle);
    EXPECT_EQ(plain.instrument.filter.kind, Recipe::FilterKind::HighPass);
    EXPECT_EQ(plain.instrument.filter.cutoff, Recipe::Filter{}.cutoff);
    EXPECT_TRUE(plain.notes.empty());
}

// Every text here must parse, since Read expects success; the errors belong to the conversion, not
// to the JSON reader.
TEST(SoundRecipeRecordTest, SaysWhatIsWrongWithARecipe) {
    // A valid instrument for the cases about notes and bars, so that the missing oscillators of an
    // empty one are not what gets reported.
    const std::string sine = R"({"oscillators": [{"wave": "sine"}]})";
    struct Case {
        std::string text;
        std::string error;
    };
    // The bar "x" is fine in the test above, where the track has a hit to play; without one it is
    // rejected as not being notes. Zero and negative timing values share one message, which does
    // not tell which of the three fields is wrong.
    const std::vector<Case> cases{
        {R"({"tracks": [{"instrument": {"oscillators": [{"wave": "sin"}]}}]})",
         "unknown wave \"sin\""},
        {R"({"tracks": [{"instrument": {"oscillators": [{}], "filter": {"kind": "low"}}}]})",
         "unknown filter \"low\""},
        {R"({"tracks": [{"instrument": {}}]})", "an instrument without oscillators"},
        {R"({"tracks": [{"instrument": )" + sine + R"(, "notes": [{"pitch": "Z9"}]}]})",
         "not notes: \"Z9\""},
        {R"({"tracks": [{"instrument": )" + sine + R"(, "bars": ["x"]}]})", "not notes: \"x\""},
        {R"({"tempo": 0})", "tempo, length and beatsPerBar must be positive"},
        {R"({"length": -1})", "tempo, length and beatsPerBar must be positive"},
        {R"({"beatsPerBar": 0})", "tempo, length and beatsPerBar must be positive"},
    };
    for (const Case& c : cases) {
        const SoundRecipeRecord record = Read(c.text);
        try {
            record.ToRecipe(-18);
            // Reached only when ToRecipe returns without throwing. The failure is non-fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.text;
        }
    }
}

}  // namespace
