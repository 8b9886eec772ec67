/*
 * Pins down how records are turned into JSON text and back. A record lists its keys and member
 * pointers in a static Fields tuple, and Json<T>::Write and Json<T>::Read both work from that
 * list. The broad tests go through Sample, which mixes plain values, a nested record and arrays,
 * while the string tests use the one-field Text. Rejected input must leave the destination as it
 * was, and a wrongly typed field is reported by its path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/JsonCodec.h"

namespace {

// The gap between 0 and 7 tells the number of an enumerator from its position: Green must travel
// as 7, not as 1.
enum class Tint : std::int32_t { Red = 0, Green = 7 };

// Nested record, used alone in Inner and as an array element in Children. The initial values
// matter, because a key missing from the text leaves its member at them.
struct Child {
    std::int32_t X = 0;
    std::string Name;

    bool operator==(const Child&) const = default;
    // The key on the wire is the string given here, not the member's name, and the order of the
    // tuple is the order of writing.
    static constexpr auto Fields() {
        return std::tuple{Field{"X", &Child::X}, Field{"Name", &Child::Name}};
    }
};

struct Sample {
    bool Flag = false;
    std::int32_t Count = 0;
    std::int64_t Big = 0;
    std::uint32_t Turn = 0;
    float Ratio = 0;
    double Precise = 0;
    Tint Colour = Tint::Red;
    std::string Text;
    Child Inner;
    std::vector<std::int32_t> Numbers;
    std::vector<std::string> Words;
    std::vector<Child> Children;
    std::vector<std::vector<std::int32_t>> Grid;

    // Compares all members, so a new one is covered at once. A NaN in Ratio or Precise would make
    // a record unequal even to itself.
    bool operator==(const Sample&) const = default;
    // A member left out here would be neither written nor read. The expected texts of the writer
    // test follow this order and have to change with it.
    static constexpr auto Fields() {
        return std::tuple{
            Field{"Flag", &Sample::Flag},     Field{"Count", &Sample::Count},
            Field{"Big", &Sample::Big},       Field{"Turn", &Sample::Turn},
            Field{"Ratio", &Sample::Ratio},   Field{"Precise", &Sample::Precise},
            Field{"Colour", &Sample::Colour}, Field{"Text", &Sample::Text},
            Field{"Inner", &Sample::Inner},   Field{"Numbers", &Sample::Numbers},
            Field{"Words", &Sample::Words},   Field{"Children", &Sample::Children},
            Field{"Grid", &Sample::Grid},
        };
    }
};

// The lower limit of a record: an empty tuple is still a valid field list.
struct NoFields {
    static constexpr auto Fields() { return std::tuple{}; }
};

struct Text {
    std::string Value;
    static constexpr auto Fields() { return std::tuple{Field{"Value", &Text::Value}}; }
};

// No member keeps its default, so a field that is skipped or wrongly reset shows up when records
// are compared.
Sample Filled() {
    Sample s;
    s.Flag = true;
    s.Count = -42;
    // Above 2^53, so a detour through double would change the last digits.
    s.Big = 1234567890123456789;
    // Above the signed 32-bit limit of 2147483647, so it fits only as unsigned.
    s.Turn = 4000000000u;
    // Must be written as 0.1; the same float widened to double first would come out as
    // 0.10000000149011612.
    s.Ratio = 0.1f;
    s.Precise = 0.1;
    s.Colour = Tint::Green;
    s.Text = "hello";
    s.Inner = {5, "inner"};
    s.Numbers = {1, -2, 3};
    s.Words = {"a", "", "c"};
    s.Children = {{1, "one"}, {2, "two"}};
    // The empty middle row has to survive as [] and not be dropped.
    s.Grid = {{1, 2}, {}, {3}};
    return s;
}

std::string WrittenText(const std::string& value) {
    return Json<Text>::Write(Text{value});
}

TEST(JsonWriterTest, WritesEveryFieldInListedOrder) {
    // Defaults are written out too: no field is left out for being zero, false or empty.
    EXPECT_EQ(Json<Sample>::Write(Sample{}),
              R"({"Flag":false,"Count":0,"Big":0,"Turn":0,"Ratio":0,"Precise":0,"Colour":0,)"
              R"("Text":"","Inner":{"X":0,"Name":""},"Numbers":[],"Words":[],"Children":[],)"
              R"("Grid":[]})");
    EXPECT_EQ(Json<Sample>::Write(Filled()),
              R"({"Flag":true,"Count":-42,"Big":1234567890123456789,"Turn":4000000000,)"
              R"("Ratio":0.1,"Precise":0.1,"Colour":7,"Text":"hello",)"
              R"("Inner":{"X":5,"Name":"inner"},"Numbers":[1,-2,3],"Words":["a","","c"],)"
              R"("Children":[{"X":1,"Name":"one"},{"X":2,"Name":"two"}],"Grid":[[1,2],[],[3]]})");
}

TEST(JsonWriterTest, RecordWithoutFieldsIsTheEmptyObject) {
    EXPECT_EQ(Json<NoFields>::Write({}), "{}");
    NoFields record;
    EXPECT_TRUE(Json<NoFields>::Read("{}", record).Ok());
    EXPECT_TRUE(Json<NoFields>::Read(R"({"Anything":[1,2]})", record).Ok());
}

// JSON has no form for infinity or NaN. As null reads like an absent key, such a value does not
// survive the round trip but comes back as the default 0.
TEST(JsonWriterTest, NonFiniteNumbersAreWrittenAsNull) {
    Sample s;
    s.Ratio = std::numeric_limits<float>::infinity();
    s.Precise = std::nan("");
    const std::string text = Json<Sample>::Write(s);
    EXPECT_NE(text.find(R"("Ratio":null,"Precise":null,)"), std::string::npos) << text;
    // Starts filled, so the comparison at the end also proves that Read replaces the record
    // instead of merging into it.
    Sample back = Filled();
    ASSERT_TRUE(Json<Sample>::Read(text, back).Ok());
    EXPECT_EQ(back, Sample{});
}

TEST(JsonRoundTripTest, FilledRecordReadsBackEqual) {
    Sample back;
    const JsonStatus status = Json<Sample>::Read(Json<Sample>::Write(Filled()), back);
    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(back, Filled());
}

// 9007199254740993 is 2^53 + 1, the first positive whole number a double cannot hold; passing
// through one would give 9007199254740992.
TEST(JsonRoundTripTest, SixtyFourBitExtremesAreExact) {
    for (const std::int64_t value :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
          std::int64_t{9007199254740993}, std::int64_t{-1}}) {
        Sample s;
        s.Big = value;
        const std::string text = Json<Sample>::Write(s);
        // The comma closes the number, so surplus digits would be noticed. It is there because
        // Turn follows Big.
        EXPECT_NE(text.find("\"Big\":" + std::to_string(value) + ","), std::string::npos);
        Sample back;
        ASSERT_TRUE(Json<Sample>::Read(text, back).Ok());
        EXPECT_EQ(back.Big, value);
    }
}

// Equality is exact, with no tolerance: the written digits must lead back to the very same value.
// The lists reach down to the smallest positive double, 5e-324, and float, 1e-45f.
TEST(JsonRoundTripTest, FloatingPointValuesAreExact) {
    for (const double value : {0.1, -1e-300, 1.0 / 3.0, 123456789.125, 1e300, 5e-324}) {
        Sample s;
        s.Precise = value;
        Sample back;
        ASSERT_TRUE(Json<Sample>::Read(Json<Sample>::Write(s), back).Ok());
        EXPECT_EQ(back.Precise, value);
    }
    for (const float value : {0.1f, 1.0f / 3.0f, -3.4e38f, 1e-45f}) {
        Sample s;
        s.Ratio = value;
        Sample back;
        ASSERT_TRUE(Json<Sample>::Read(Json<Sample>::Write(s), back).Ok());
        EXPECT_EQ(back.Ratio, value);
    }
}

struct ReadCase {
    const char* json;
    std::function<void(Sample&)> expect;  // turns a default record into the expected one
};

class JsonReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadTest, ReadsAsExpected) {
    Sample expected;
    GetParam().expect(expected);
    // Old contents must vanish: for {} the result is a default Sample and not Filled().
    Sample read = Filled();
    const JsonStatus status = Json<Sample>::Read(GetParam().json, read);
    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(read, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JsonReadTest,
    ::testing::Values(
        // Absent keys leave the defaults, also inside nested records.
        ReadCase{"{}", [](Sample&) {}},
        ReadCase{" \n{ \"Count\" : 3 }\t", [](Sample& s) { s.Count = 3; }},
        ReadCase{R"({"Inner":{"Name":"n"}})", [](Sample& s) { s.Inner.Name = "n"; }},
        // Order on the wire does not matter.
        ReadCase{R"({"Text":"t","Flag":true})",
                 [](Sample& s) {
                     s.Text = "t";
                     s.Flag = true;
                 }},
        // Unknown keys, whatever their values, are skipped; matching is case-sensitive.
        ReadCase{R"({"count":9,"Extra":{"A":[1,{"B":null}],"C":"x"},"Count":2,"More":[[]]})",
                 [](Sample& s) { s.Count = 2; }},
        ReadCase{R"({"Inner":{"Unknown":true,"X":4}})", [](Sample& s) { s.Inner.X = 4; }},
        // An escaped key is the same key.
        ReadCase{R"({"Co\u0075nt":6})", [](Sample& s) { s.Count = 6; }},
        // A null is an absent key, for every kind of field and inside arrays.
        ReadCase{R"({"Flag":null,"Count":null,"Big":null,"Ratio":null,"Colour":null,)"
                 R"("Text":null,"Inner":null,"Numbers":null,"Children":null})",
                 [](Sample&) {}},
        ReadCase{R"({"Numbers":[1,null,3],"Children":[null,{"X":1}]})",
                 [](Sample& s) {
                     // The null keeps its place as a default element. Dropping it would move the 3
                     // from index 2 to index 1.
                     s.Numbers = {1, 0, 3};
                     s.Children = {{}, {1, ""}};
                 }},
        // Enumerations travel as integers; a value without a name is kept as it is.
        ReadCase{R"({"Colour":7})", [](Sample& s) { s.Colour = Tint::Green; }},
        ReadCase{R"({"Colour":42})", [](Sample& s) { s.Colour = static_cast<Tint>(42); }},
        // Integer limits of each field's type.
        ReadCase{R"({"Count":-2147483648,"Turn":4294967295})",
                 [](Sample& s) {
                     s.Count = std::numeric_limits<std::int32_t>::min();
                     // 4294967295 is the last value that fits; 4294967296 is among the rejected
                     // cases below.
                     s.Turn = std::numeric_limits<std::uint32_t>::max();
                 }},
        ReadCase{R"({"Big":-9223372036854775808})",
                 [](Sample& s) { s.Big = std::numeric_limits<std::int64_t>::min(); }},
        // A float field takes any JSON number.
        ReadCase{R"({"Ratio":2,"Precise":-1.5e2})",
                 [](Sample& s) {
                     s.Ratio = 2;
                     s.Precise = -150;
                 }},
        // Nested arrays.
        ReadCase{R"({"Grid":[[],[1],[2,3]],"Words":["x"]})", [](Sample& s) {
                     s.Grid = {{}, {1}, {2, 3}};
                     s.Words = {"x"};
                 }}));

struct RejectCase {
    const char* json;
    const char* error;  // the whole error text, or its start for parser messages
};

class JsonRejectTest : public ::testing::TestWithParam<RejectCase> {};

// Reading is all or nothing. A reader that stored fields as it met them would, in the first case
// below, have set Count to 5 and Text to "new" before it failed on Big.
TEST_P(JsonRejectTest, FailsWholeAndLeavesDestinationUntouched) {
    Sample destination = Filled();
    const JsonStatus status = Json<Sample>::Read(GetParam().json, destination);
    ASSERT_FALSE(status.Ok());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // An empty error matches any message and leaves just the failure itself to check.
    EXPECT_EQ(status.Error().rfind(GetParam().error, 0), 0u) << status.Error();
    EXPECT_EQ(destination, Filled());
}

// Paths join nested members with a dot and count array elements from 0: when the second child has
// a number as its Name, the error is at Children[1].Name. An integer must also be written as one,
// so 1e3 is refused although its value is 1000. The range is that of the field's own type:
// 2147483648 is one too many for Count but would fit Big.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, JsonRejectTest,
    ::testing::Values(
        // Good fields before the bad one are not applied either.
        RejectCase{R"({"Count":5,"Text":"new","Big":"3"})", "Big: expected an integer"},
        RejectCase{R"({"Count":1.5})", "Count: expected an integer"},
        RejectCase{R"({"Count":1e3})", "Count: expected an integer"},
        RejectCase{R"({"Count":true})", "Count: expected an integer"},
        RejectCase{R"({"Count":2147483648})", "Count: integer out of range"},
        RejectCase{R"({"Big":9223372036854775808})", "Big: "},
        RejectCase{R"({"Turn":-1})", "Turn: "},
        RejectCase{R"({"Turn":4294967296})", "Turn: integer out of range"},
        RejectCase{R"({"Ratio":1e300})", "Ratio: number out of range"},
        RejectCase{R"({"Precise":"1"})", "Precise: expected a number"},
        RejectCase{R"({"Colour":"Green"})", "Colour: expected an integer"},
        RejectCase{R"({"Flag":1})", "Flag: expected true or false"},
        RejectCase{R"({"Text":5})", "Text: expected a string"},
        RejectCase{R"({"Inner":[]})", "Inner: expected an object"},
        RejectCase{R"({"Inner":{"X":"4"}})", "Inner.X: expected an integer"},
        RejectCase{R"({"Numbers":{}})", "Numbers: expected an array"},
        RejectCase{R"({"Numbers":[1,"2"]})", "Numbers[1]: expected an integer"},
        RejectCase{R"({"Children":[{"X":1},{"Name":2}]})", "Children[1].Name: expected a string"},
        RejectCase{R"({"Grid":[[1],[2,false]]})", "Grid[1][1]: expected an integer"}));

INSTANTIATE_TEST_SUITE_P(
    Malformed, JsonRejectTest,
    ::testing::Values(RejectCase{"", ""}, RejectCase{"   ", ""}, RejectCase{"{", ""},
                      RejectCase{R"({"Count":1)", ""}, RejectCase{R"({"Count":})", ""},
                      RejectCase{R"({"Count":1,})", ""}, RejectCase{R"({Count:1})", ""},
                      RejectCase{R"({"Count" 1})", ""},
                      RejectCase{R"({"Count":1 "Flag":true})", ""},
                      RejectCase{R"({"Count":1}})", ""}, RejectCase{R"({"Count":1} {})", ""},
                      RejectCase{R"({"Text":"open})", ""}, RejectCase{R"({"Text":"\x"})", ""},
                      RejectCase{R"({"Text":"\ud800"})", ""}, RejectCase{"{\"Text\":\"\xff\"}", ""},
                      RejectCase{R"({"Count":tru})", ""},
                      // Malformed text under an unknown key fails too.
                      RejectCase{R"({"Extra":tru,"Count":1})", "Extra: "},
                      RejectCase{R"({"Extra":[1,{"A":]],"Count":1})", "Extra[1].A: "},
                      RejectCase{R"({"Extra":{"\q":1}})", "Extra: "},
                      // Not an object at the top.
                      RejectCase{"[]", "expected an object"}, RejectCase{"5", ""},
                      RejectCase{"null", ""}, RejectCase{R"("text")", ""}));

struct EscapeCase {
    // A std::string and not a char pointer, because one case holds a NUL byte and is built with an
    // explicit length of 4; a pointer would end the text at the NUL.
    std::string value;
    std::string written;  // the JSON string as written, quotes included
};

class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// Compares the exact text before reading it back, so a wrong escape that the reader happens to
// undo would still fail.
TEST_P(JsonEscapeTest, WritesEscapedAndReadsBack) {
    const std::string text = WrittenText(GetParam().value);
    EXPECT_EQ(text, R"({"Value":)" + GetParam().written + "}");
    Text back;
    const JsonStatus status = Json<Text>::Read(text, back);
    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(back.Value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, JsonEscapeTest,
    ::testing::Values(EscapeCase{"", R"("")"}, EscapeCase{"say \"hi\"", R"("say \"hi\"")"},
                      EscapeCase{"C:\\dir\\", R"("C:\\dir\\")"},
                      EscapeCase{"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
                      EscapeCase{std::string("\x01\x1f\x00z", 4), R"("\u0001\u001f\u0000z")"},
                      EscapeCase{"/ \x7f", "\"/ \x7f\""},
                      // Well-formed UTF-8 is passed through as it is.
                      EscapeCase{"Привет ไทย €😀", "\"Привет ไทย €😀\""}));

TEST(JsonStringTest, ReadUnescapesEveryForm) {
    Text read;
    ASSERT_TRUE(
        Json<Text>::Read(R"({"Value":"\"\\\/\b\f\n\r\t\u00e9\u20AC\ud83d\ude00"})", read).Ok());
    EXPECT_EQ(read.Value, "\"\\/\b\f\n\r\té€😀");
}

// In these cases each bad byte becomes a U+FFFD of its own, not each broken sequence: \xe2\x82 is
// two bytes and gives two. The result is valid UTF-8, which matters because the reader refuses a
// stray \xff.
TEST(JsonStringTest, MalformedUtf8IsWrittenAsReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string value;
        std::string written;
    };
    // The first literal is split after \xff because a hex escape takes in every hex digit that
    // follows, and b is one.
    const Case cases[] = {
        {"a\xff"
         "b",
         "a" + replacement + "b"},
        {"\x80", replacement},                                      // lone continuation byte
        {"\xc0\xaf", replacement + replacement},                    // overlong slash
        {"\xe2\x82", replacement + replacement},                    // cut short at the end
        {"\xe2\x82z", replacement + replacement + "z"},             // cut short in the middle
        {"\xed\xa0\x80", replacement + replacement + replacement},  // a surrogate
        {"\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},  // > U+10FFFF
        {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},  // U+10FFFF itself is fine
    };
    for (const Case& c : cases) {
        const std::string text = WrittenText(c.value);
        EXPECT_EQ(text, R"({"Value":")" + c.written + "\"}");
        Text back;
        // Only the status is checked, since the replaced bytes cannot come back.
        EXPECT_TRUE(Json<Text>::Read(text, back).Ok()) << text;
    }
}

}  // namespace
