/*
 * Checks the two halves of note patterns. Parse turns one step of text into pitches and a gain,
 * and Notes splits bars into steps and lays them out in beats, repeating the bars until the length
 * is filled. Both are driven by tables of cases, and bad text must end in std::invalid_argument.
 */
#include "client/sound/NotePattern.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Note = engine::SoundRecipe::Note;

// Pitches are MIDI note numbers, 12 to the octave with A4 at 69, so C-1 is 0. A chord suffix
// stacks intervals on its root: A3:m7 is 57 plus 0, 3, 7 and 10. The gain belongs to the whole
// step, even when it is written after the last of several joined notes.
TEST(NotePatternTest, ReadsNotesChordsAndGains) {
    struct Case {
        const char* text;
        const char* hit;
        std::vector<float> pitches;
        float gain;
    };
    const std::vector<Case> cases{
        {"A4", "", {69}, 1},
        {"C4", "", {60}, 1},
        {"C#4", "", {61}, 1},
        {"Bb3", "", {58}, 1},
        {"B9", "", {131}, 1},
        {"C-1", "", {0}, 1},
        {"60.5", "", {60.5f}, 1},
        {"C4+E4+G4", "", {60, 64, 67}, 1},
        {"A3:m7", "", {57, 60, 64, 67}, 1},
        {"F#3:maj+A4*0.5", "", {54, 58, 61, 69}, 0.5f},
        {"x", "D2:5", {38, 45}, 1},
        {"x*0.25", "C2", {36}, 0.25f},
    };
    for (const Case& c : cases) {
        const NotePattern::Step step = NotePattern::Parse(c.text, c.hit);
        EXPECT_EQ(step.pitches, c.pitches) << c.text;
        EXPECT_EQ(step.gain, c.gain) << c.text;
    }
}

TEST(NotePatternTest, RejectsWhatIsNotNotes) {
    // No hit is passed here, so "x" has nothing to stand for. The hold "-" and the rest "." are
    // signs for Notes to handle, and Parse refuses them.
    for (const char* text : {"", "H4", "c4", "C", "C#", "C10", "C4:mystery", "C4:", "C4+", "+C4",
                             "C4*", "C4*loud", "C4*0.5*2", "60x", "x", "-", "."}) {
        EXPECT_THROW(NotePattern::Parse(text), std::invalid_argument) << text;
    }
    // The hit must be notes itself; an "x" can't stand for another "x".
    EXPECT_THROW(NotePattern::Parse("x", "x"), std::invalid_argument);
    try {
        NotePattern::Parse("C4:mystery");
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "not notes: \"C4:mystery\"");
    }
}

TEST(NotePatternTest, PlaysBarsRoundHoldingAndResting) {
    struct Case {
        const char* what;
        std::vector<std::string> bars;
        double length;
        std::vector<Note> notes;
    };
    // A bar lasts 4 beats here, however many steps it has: 2 steps take 2 beats each and 8 steps
    // take 0.5 each. In the cut case, C4 with 7 holds fills the bar, starts again at beat 4 and
    // loses its last 2 beats to the length of 6.
    const std::vector<Case> cases{
        {"holds, rests and repeats",
         {"C4 - . E4", "G4:5 - - -"},
         12,
         {{0, 2, 60}, {3, 1, 64}, {4, 4, 67}, {4, 4, 74}, {8, 2, 60}, {11, 1, 64}}},
        {"a hold runs on into the next bar",
         {"C4 - - -", "- - . D4*0.5"},
         8,
         {{0, 6, 60}, {7, 1, 62, 0, 0.5f}}},
        {"bars of their own step counts",
         {"C4 D4", "E4 E4 E4 E4 E4 E4 E4 E4"},
         4.5,
         {{0, 2, 60}, {2, 2, 62}, {4, 0.5, 64}}},
        {"cut at the length", {"C4 - - - - - - -"}, 6, {{0, 4, 60}, {4, 2, 60}}},
        {"a rest first holds nothing", {"- . C4 -"}, 4, {{2, 2, 60}}},
        {"no bars", {}, 8, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Note> notes = NotePattern::Notes(c.bars, 4, c.length);
        ASSERT_EQ(notes.size(), c.notes.size()) << c.what;
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_DOUBLE_EQ(notes[i].start, c.notes[i].start) << c.what << " " << i;
            EXPECT_DOUBLE_EQ(notes[i].length, c.notes[i].length) << c.what << " " << i;
            EXPECT_EQ(notes[i].pitch, c.notes[i].pitch) << c.what << " " << i;
            EXPECT_EQ(notes[i].gain, c.notes[i].gain) << c.what << " " << i;
        }
    }

    // Four steps share a bar of 2 beats, so the third one starts at beat 1. The hit A1 gives pitch
    // 33.
    const auto drums = NotePattern::Notes({"x . x*0.5 ."}, 2, 2, "A1");
    ASSERT_EQ(drums.size(), 2u);
    EXPECT_EQ(drums[1].pitch, 33);
    EXPECT_EQ(drums[1].start, 1);
    EXPECT_EQ(drums[1].gain, 0.5f);

    // A bar of nothing but spaces has no steps to share its beats among and is refused, while an
    // empty list of bars is simply silence.
    EXPECT_THROW(NotePattern::Notes({"C4 - - -", "  "}, 4, 8), std::invalid_argument);
    EXPECT_THROW(NotePattern::Notes({"C4 H4"}, 4, 4), std::invalid_argument);
}

}  // namespace
