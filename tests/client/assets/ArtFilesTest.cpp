/*
 * JSON texts go straight to the three readers of ArtFiles, and the tests look at the returned
 * status and at the object each reader fills. For each reader, well-formed texts are checked field
 * by field, and a table of faulty texts runs through one parameterized test. The faulty runs start
 * from an output that already holds something, so they also prove that a failed read leaves the
 * caller's object alone. Errors are matched by a fragment, which leaves the rest of the wording
 * free to change.
 */
#include "client/assets/ArtFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Property = engine::AnimationClip::Property;

namespace {

// One row of the faulty tables, shared by all three parameterized suites. Both members point at
// string literals, which live as long as the program, so the copies GoogleTest keeps until the
// tests run stay valid.
struct BrokenFile {
    const char* text;
    // What the error says, somewhere in it.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFile. Without it a failing case would be printed as the bytes of two pointers instead of
// the JSON text.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.text;
}

}  // namespace

// The three entries differ on purpose: the second and third leave out "what", and the third has an
// "extra" key that the reader must tolerate. Entries are expected in the order of the text.
TEST(ArtFilesTest, CatalogueListsEveryKindOfEntry) {
    std::vector<CatalogueEntry> entries;
    const auto status = ArtFiles::ReadCatalogue(R"([
        {"name": "art/board/Crown", "kind": "sprite", "size": [120, 100], "what": "crown"},
        {"name": "art/board/Wall", "kind": "frames", "size": [340, 340]},
        {"name": "art/chests/Chest1_lid", "kind": "parts", "size": [300, 220], "extra": {}}
    ])",
                                                entries);
    ASSERT_TRUE(status.Ok()) << status.Error();
    // An ASSERT rather than an EXPECT, because the lines below index the list and would read past
    // its end if entries were lacking.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "art/board/Crown");
    EXPECT_EQ(entries[0].what, "crown");
    EXPECT_EQ(entries[0].size, (std::vector<float>{120, 100}));
    EXPECT_EQ(entries[1].kind, CatalogueEntry::Frames);
    EXPECT_EQ(entries[2].kind, CatalogueEntry::Parts);
}

class ArtFilesBrokenCatalogueTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(ArtFilesBrokenCatalogueTest, FailsNamingTheEntryAndLeavesTheListAsItWas) {
    // The list starts with one entry so that both ways of spoiling it show: clearing it first
    // would leave 0 entries, and appending as it reads would leave more than 1. The table has a
    // case for the latter, where a valid "a" comes before the faulty "b".
    std::vector<CatalogueEntry> entries{{"kept", "sprite", {1, 1}, ""}};
    const auto status = ArtFiles::ReadCatalogue(GetParam().text, entries);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(GetParam().error), std::string::npos) << status.Error();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "kept");
}

// Positions in the errors count from zero, so a bad size in the second entry is reported at [1].
// The cases cover a top level that is no array, an unknown kind, a size with one number, a missing
// size, a missing name, a size holding text, and a second array after the first has closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtFilesBrokenCatalogueTest,
    ::testing::Values(
        BrokenFile{R"({"name": "a", "kind": "sprite", "size": [1, 1]})", "expected an array"},
        BrokenFile{R"([{"name": "a", "kind": "sprites", "size": [1, 1]}])",
                   "[0]: kind \"sprites\""},
        BrokenFile{R"([{"name": "a", "kind": "sprite", "size": [1, 1]},
                       {"name": "b", "kind": "sprite", "size": [1]}])",
                   "[1]: size"},
        BrokenFile{R"([{"name": "a", "kind": "sprite"}])", "size"},
        BrokenFile{R"([{"kind": "sprite", "size": [1, 1]}])", "needs a name"},
        BrokenFile{R"([{"name": "a", "kind": "sprite", "size": ["1", 1]}])", "expected a number"},
        BrokenFile{R"([{"name": "a", "kind": "sprite", "size": [1, 1]}] [])", ""}));

// There are 3 frames but only 2 sets of parameters, the second of them empty, and the read still
// succeeds: the two counts need not agree.
TEST(ArtFilesTest, FrameSidecarGivesTheSequenceWithItsParameters) {
    engine::FrameSequence sequence;
    const auto status = ArtFiles::ReadFrameSequence(
        R"({"count": 3, "firstAngle": 90, "angleStep": 5.625, "xAxis": [2.14, -0.56],
            "yAxis": [0.755, 1.65], "parameters": [{"color": "#ff0000", "o": "1"}, {}]})",
        sequence);
    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(sequence.count, 3);
    EXPECT_EQ(sequence.firstAngle, 90);
    // The floats are compared without tolerance. 5.625 is 45/8 and so exact in binary; the axis
    // values below are matched with float literals, which round the same decimal text to a float.
    EXPECT_EQ(sequence.angleStep, 5.625f);
    EXPECT_EQ(sequence.xAxis, (engine::Vector2{2.14f, -0.56f}));
    EXPECT_EQ(sequence.yAxis, (engine::Vector2{0.755f, 1.65f}));
    ASSERT_EQ(sequence.parameters.size(), 2u);
    EXPECT_EQ(sequence.parameters[0].at("color"), "#ff0000");
    EXPECT_EQ(sequence.parameters[0].at("o"), "1");
    EXPECT_TRUE(sequence.parameters[1].empty());
    EXPECT_EQ(sequence.FrameParameters(0).at("color"), "#ff0000");
}

// Only the count is given. The axes then are the unit vectors, x to the right as (1, 0) and y as
// (0, 1), and no frame has parameters.
TEST(ArtFilesTest, FrameSidecarLeftShortKeepsThePlainAxes) {
    engine::FrameSequence sequence;
    ASSERT_TRUE(ArtFiles::ReadFrameSequence(R"({"count": 64})", sequence).Ok());
    EXPECT_EQ(sequence.count, 64);
    EXPECT_EQ(sequence.xAxis, (engine::Vector2{1, 0}));
    EXPECT_EQ(sequence.yAxis, (engine::Vector2{0, 1}));
    EXPECT_TRUE(sequence.parameters.empty());
}

class ArtFilesBrokenSidecarTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(ArtFilesBrokenSidecarTest, FailsAndLeavesTheSequenceAsItWas) {
    engine::FrameSequence sequence;
    // 7 is a count that none of the faulty texts uses. Most of them state a valid count of 2
    // before the fault, so a reader that wrote fields straight into the sequence would leave 2
    // here.
    sequence.count = 7;
    const auto status = ArtFiles::ReadFrameSequence(GetParam().text, sequence);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(GetParam().error), std::string::npos) << status.Error();
    EXPECT_EQ(sequence.count, 7);
    // Matters for the case whose first parameter set is good and whose second is not: the good one
    // must not stay behind.
    EXPECT_TRUE(sequence.parameters.empty());
}

// A count of 0 is refused, an axis takes exactly two numbers, and parameters must be an array of
// objects whose values are strings. In the fourth case {"a": "b"} passes and the number in {"o":
// 1} fails, hence the index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtFilesBrokenSidecarTest,
    ::testing::Values(BrokenFile{R"({"count": 0})", "count"},
                      BrokenFile{R"({"count": 2, "xAxis": [1, 0, 0]})", "expected [x, y]"},
                      BrokenFile{R"({"count": 2, "parameters": {"a": "b"}})", "parameters"},
                      BrokenFile{R"({"count": 2, "parameters": [{"a": "b"}, {"o": 1}]})",
                                 "parameters[1]"},
                      BrokenFile{R"({"count": 2, "parameters": ["x"]})", "parameters[0]"},
                      BrokenFile{R"([])", "expected an object"}));

// The six tracks also show what a clip may contain: a first key later than 0, a track with no
// keys, and two tracks for the same path, "rays", that drive different properties.
TEST(ArtFilesTest, ClipTracksNameTheirPropertiesByName) {
    engine::AnimationClip clip;
    const auto status = ArtFiles::ReadAnimationClip(R"({
        "name": "Chest1_open", "length": 1.2, "loop": true, "tracks": [
            {"path": "lid", "property": "PositionY", "keys": [{"time": 0, "value": 0},
                                                             {"time": 0.5, "value": 0.6}]},
            {"path": "lid/shine", "property": "RotationZ", "keys": [{"time": 0, "value": -30}]},
            {"path": "glow", "property": "Active", "keys": [{"time": 0.3, "value": 1}]},
            {"path": "", "property": "ScaleX", "keys": []},
            {"path": "rays", "property": "ScaleY", "keys": [{"time": 0, "value": 0.2}]},
            {"path": "rays", "property": "PositionX", "keys": [{"time": 0, "value": 1}]}
        ]})",
                                                    clip);
    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(clip.name, "Chest1_open");
    EXPECT_EQ(clip.length, 1.2f);
    EXPECT_TRUE(clip.loop);
    ASSERT_EQ(clip.tracks.size(), 6u);
    // Listed in the order of the tracks in the text, since the loop pairs the two by index.
    const std::vector<Property> properties{Property::PositionY, Property::RotationZ,
                                           Property::Active,    Property::ScaleX,
                                           Property::ScaleY,    Property::PositionX};
    for (size_t i = 0; i < properties.size(); ++i)
        EXPECT_EQ(clip.tracks[i].property, properties[i]) << i;
    EXPECT_EQ(clip.tracks[1].path, "lid/shine");
    ASSERT_EQ(clip.tracks[0].keys.size(), 2u);
    EXPECT_EQ(clip.tracks[0].keys[1].time, 0.5f);
    EXPECT_EQ(clip.tracks[0].keys[1].value, 0.6f);
}

class ArtFilesBrokenClipTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(ArtFilesBrokenClipTest, FailsNamingTheTrack) {
    // None of the faulty texts gives a name, so a clip that was reset or replaced before the
    // failure would show up as a lost "kept".
    engine::AnimationClip clip{"kept", 1, false, {}};
    const auto status = ArtFiles::ReadAnimationClip(GetParam().text, clip);
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(GetParam().error), std::string::npos) << status.Error();
    EXPECT_EQ(clip.name, "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArtFilesBrokenClipTest,
    ::testing::Values(
        BrokenFile{R"({"tracks": [{"path": "lid", "property": "PositionX", "keys": []},
                                  {"path": "lid", "property": "Position.Y", "keys": []}]})",
                   "tracks[1]: property \"Position.Y\""},
        BrokenFile{R"({"tracks": [{"path": "lid", "property": "ScaleX",
                       "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}]})",
                   "tracks[0]: keys are not in time order"},
        BrokenFile{R"({"tracks": [{"path": "lid", "property": 3, "keys": []}]})",
                   "tracks[0].property: expected a string"},
        BrokenFile{R"({"length": "long"})", "length"}));
