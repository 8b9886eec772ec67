/*
 * Turns JSON text into catalogue entries, frame sequences and animation clips. Each reader first
 * decodes the text into a plain file record through the Json codec, then checks what the codec
 * can't express, and builds the result in a local value. That value is moved into the caller's
 * output only after the last check, so a failure at any step leaves the output unchanged. Errors
 * travel back as a JsonStatus that carries the path to the offending element.
 */
#include "client/assets/ArtFiles.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "client/assets/AnimationClipFile.h"
#include "client/assets/FramesFile.h"
#include "protocol/json/JsonCodec.h"

namespace {

// A catalogue is a bare array; the reader takes objects, so it reads one that holds it.
struct CatalogueFile {
    std::vector<CatalogueEntry> entries;

    static constexpr auto Fields() { return std::tuple{Field{"entries", &CatalogueFile::entries}}; }
};

}  // namespace

// These instantiations name a template of the global namespace, so they can't stand inside the
// unnamed one, which is closed before them and reopened after.
template class Json<CatalogueFile>;
template class Json<FramesFile>;
template class Json<AnimationClipFile>;

namespace {

using Property = engine::AnimationClip::Property;

// Names are compared exactly, including case: "positionX" matches nothing and makes the clip fail
// to read.
constexpr std::array<std::pair<std::string_view, Property>, 6> PropertyNames{{
    {"PositionX", Property::PositionX},
    {"PositionY", Property::PositionY},
    {"ScaleX", Property::ScaleX},
    {"ScaleY", Property::ScaleY},
    {"RotationZ", Property::RotationZ},
    {"Active", Property::Active},
}};

JsonStatus Failure(std::string where, std::string what) {
    return JsonStatus::Failure(std::move(what)).Under(where);
}

// An empty pair counts as not given and leaves the axis at the value it had. Otherwise exactly two
// numbers are required, so [1] and [1, 0, 0] both fail.
JsonStatus ReadAxis(const std::vector<float>& pair, engine::Vector2& axis) {
    if (pair.empty()) return {};
    if (pair.size() != 2) return JsonStatus::Failure("expected [x, y]");
    axis = {pair[0], pair[1]};
    return {};
}

// The "parameters" of a sidecar: one object of names and text values per frame. The record
// reader has no maps, so these are read straight from the parser.
JsonStatus ReadParameters(std::string_view text,
                          std::vector<engine::SvgRasterizer::Parameters>& parameters) {
    simdjson::ondemand::parser parser;
    // The on-demand parser reads a little past the end of the text, so it needs this padded copy.
    // The parser and the copy must both outlive every value drawn from the document.
    const simdjson::padded_string padded(text);
    auto document = parser.iterate(padded);
    simdjson::ondemand::object root;
    if (document.get_object().get(root)) return JsonStatus::Failure("expected an object");
    simdjson::ondemand::array frames;
    const auto found = root.find_field_unordered("parameters").get_array().get(frames);
    // The parameters are optional: a sidecar without them succeeds and adds nothing, while one
    // that has them in another form fails below.
    if (found == simdjson::NO_SUCH_FIELD) return {};
    if (found) return Failure("parameters", "expected an array");
    std::size_t index = 0;
    for (auto frame : frames) {
        // The slot is added before the frame's fields are read, so a frame with an empty object
        // still takes its place and later frames keep their index.
        auto& values = parameters.emplace_back();
        simdjson::ondemand::object object;
        if (frame.get_object().get(object)) {
            // Each Under wraps the path built so far, so the innermost step comes first: a bad
            // second frame is reported at index 1 within "parameters".
            return JsonStatus::Failure("expected an object").Under(index).Under("parameters");
        }
        for (auto field : object) {
            std::string_view key, value;
            // The key has to be taken before the value, because the parser only moves forward; the
            // left-to-right evaluation of || ensures that.
            if (field.unescaped_key().get(key) || field.value().get_string().get(value)) {
                return JsonStatus::Failure("expected a text value")
                    .Under(index)
                    .Under("parameters");
            }
            // Both views point into memory the parser owns, so the texts are copied to outlast
            // this function.
            values.emplace(std::string(key), std::string(value));
        }
        ++index;
    }
    return {};
}

}  // namespace

JsonStatus ArtFiles::ReadCatalogue(std::string_view text, std::vector<CatalogueEntry>& entries) {
    CatalogueFile file;
    // A text of [a, b] becomes {"entries":[a, b]}. This is also why the failures below are placed
    // under "entries".
    JsonStatus status = Json<CatalogueFile>::Read("{\"entries\":" + std::string(text) + "}", file);
    if (!status.Ok()) return status;
    for (std::size_t i = 0; i < file.entries.size(); ++i) {
        const CatalogueEntry& entry = file.entries[i];
        std::string what;
        if (entry.name.empty()) {
            what = "an entry needs a name";
        } else if (entry.kind != CatalogueEntry::Sprite && entry.kind != CatalogueEntry::Frames &&
                   entry.kind != CatalogueEntry::Parts) {
            // Only the first problem of the first bad entry is reported. A size of [64, 0] is
            // refused like one with a missing number, since both sides must be above zero.
            what = "kind \"" + entry.kind + "\" is none of sprite, frames, parts";
        } else if (entry.size.size() != 2 || entry.size[0] <= 0 || entry.size[1] <= 0) {
            what = "size is not [width, height]";
        }
        if (!what.empty()) return JsonStatus::Failure(what).Under(i).Under("entries");
    }
    entries = std::move(file.entries);
    return {};
}

JsonStatus ArtFiles::ReadFrameSequence(std::string_view text, engine::FrameSequence& sequence) {
    FramesFile file;
    JsonStatus status = Json<FramesFile>::Read(text, file);
    engine::FrameSequence read;
    // Each step runs only while the status is still good, so the first failure is the one
    // returned. The text is parsed twice, once for the record's fields and once more for the
    // parameters.
    if (status.Ok() && file.count < 1) status = Failure("count", "a sequence needs a frame");
    if (status.Ok()) status = ReadAxis(file.xAxis, read.xAxis);
    if (status.Ok()) status = ReadAxis(file.yAxis, read.yAxis);
    if (status.Ok()) status = ReadParameters(text, read.parameters);
    if (!status.Ok()) return status;
    read.count = file.count;
    read.firstAngle = file.firstAngle;
    read.angleStep = file.angleStep;
    sequence = std::move(read);
    return {};
}

JsonStatus ArtFiles::ReadAnimationClip(std::string_view text, engine::AnimationClip& clip) {
    AnimationClipFile file;
    if (JsonStatus status = Json<AnimationClipFile>::Read(text, file); !status.Ok()) return status;
    engine::AnimationClip read{file.name, file.length, file.loop, {}};
    for (std::size_t i = 0; i < file.tracks.size(); ++i) {
        AnimationClipFile::Track& track = file.tracks[i];
        const auto named = std::find_if(PropertyNames.begin(), PropertyNames.end(),
                                        [&](const auto& p) { return p.first == track.property; });
        std::string what;
        if (named == PropertyNames.end()) {
            // Keys with equal times pass, since only a key earlier than the one before it breaks
            // the order: 0, 0.5, 0.5 is accepted and 0, 0.5, 0.4 is not. A track without keys
            // passes too.
            what = "property \"" + track.property + "\" is not one a clip animates";
        } else if (!std::is_sorted(track.keys.begin(), track.keys.end(),
                                   [](const auto& a, const auto& b) { return a.time < b.time; })) {
            what = "keys are not in time order";
        }
        if (!what.empty()) return JsonStatus::Failure(what).Under(i).Under("tracks");
        auto& out = read.tracks.emplace_back();
        out.path = std::move(track.path);
        out.property = named->second;
        for (const auto& key : track.keys)
            out.keys.push_back({key.time, key.value});
    }
    clip = std::move(read);
    return {};
}
