/*
 * Finds the catalogues below the art folder, loads the pictures they list and joins the parts to
 * their clips. The constructor only reads catalogues and notes clip names; a catalogue that fails
 * becomes a problem text and the others go on. Loading runs in two steps, first starting requests
 * on the store and then waiting for them, so that many pictures can be under way at once.
 * LoadAnimations comes last, since it takes its sprites from art that is already loaded. Failures
 * are reported as text in the results.
 */
#include "client/assets/ArtCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "client/assets/ArtFiles.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"

namespace fs = std::filesystem;

namespace {

using engine::AssetStore;

constexpr const char* CatalogueFileName = "catalogue.json";
constexpr std::string_view ClipExtension = ".anim.json";

// Uses the overload that does not throw: a missing file, a folder or a failed query all give
// false.
bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

// Numbered frames are "<name>_00.svg", "<name>_01.svg", ...
std::string NumberedFrame(const std::string& name, int index) {
    // Room for the underscore, the longest int and the terminator. Index 7 gives "_07" and index
    // 123 gives "_123", as the width is only a minimum.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", index);
    return name + suffix;
}

// One entry's loads, under way on the store's workers.
struct PendingArt {
    LoadedArt art;
    // Set only for a sequence described by a sidecar; a sequence of numbered files goes through
    // `pictures` instead.
    std::optional<engine::AssetRequest<AssetStore::Frames>> sequence;
    // The sprite, the numbered frames, or the parts.
    std::vector<std::pair<std::string, engine::AssetRequest<AssetStore::SpritePointer>>> pictures;
};

}  // namespace

// Splits a load into Start, which only issues requests, and Finish, which blocks on them. LoadAll
// depends on the split to start every entry before it waits for the first.
class ArtCatalogue::Loader {
public:
    explicit Loader(AssetStore& store) : _store(store) {}

    // Problems found before any request is made go into the entry's error, and Finish then passes
    // them on with nothing to wait for.
    PendingArt Start(const CatalogueEntry& entry) const {
        PendingArt pending{LoadedArt{entry, {}, {}, {}}, {}, {}};
        std::string& error = pending.art.error;
        if (entry.kind == CatalogueEntry::Sprite || entry.kind == CatalogueEntry::Parts) {
            AddPicture(pending, entry.name);
        } else if (entry.kind == CatalogueEntry::Frames) {
            const std::string sidecar = entry.name + ".frames.json";
            // The sidecar takes precedence: when it exists, numbered frames are not looked at,
            // even if the sidecar cannot be read.
            if (Exists(_store.Root() / sidecar)) {
                engine::FrameSequence sequence;
                error = ReadInto(sidecar, [&](const std::string& text) {
                    return ArtFiles::ReadFrameSequence(text, sequence);
                });
                if (error.empty()) pending.sequence = _store.LoadFramesAsync(entry.name, sequence);
            } else if (Exists(Svg(NumberedFrame(entry.name, 0)))) {
                // Counts up until a file is absent, so a gap ends the sequence: with _00, _01 and
                // _03 on disk, two frames load.
                for (int i = 0; Exists(Svg(NumberedFrame(entry.name, i))); ++i)
                    AddPicture(pending, NumberedFrame(entry.name, i));
            } else {
                error = sidecar + " and " + NumberedFrame(entry.name, 0) + ".svg are missing";
            }
        }
        return pending;
    }

    // Blocks until the entry's requests are done. Call it once per PendingArt, because the result
    // is moved out of it.
    LoadedArt Finish(PendingArt& pending) const {
        LoadedArt& art = pending.art;
        if (pending.sequence) {
            art.frames = pending.sequence->Wait();
            if (art.frames.empty()) art.error = Failed(art.entry.name);
        }
        for (auto& [name, request] : pending.pictures) {
            const AssetStore::SpritePointer& sprite = request.Wait();
            // The first failure is the one reported; later ones do not overwrite it.
            if (!sprite && art.error.empty()) art.error = Failed(name);
            if (art.entry.kind == CatalogueEntry::Frames) {
                art.frames.push_back(sprite);
            } else {
                art.sprite = sprite;
            }
        }
        // A sequence is all or nothing: one null frame among the numbered ones empties the list,
        // so callers never get a partial sequence.
        if (!art.Loaded()) art.frames.clear();
        // `art` is a reference into `pending`, so without the move the return would copy the whole
        // record.
        return std::move(art);
    }

    // Why a picture that did not come out did not.
    std::string Failed(const std::string& name) const {
        return name + (Exists(Svg(name)) ? ".svg does not draw" : ".svg is missing");
    }

private:
    fs::path Svg(const std::string& name) const { return _store.Root() / (name + ".svg"); }

    void AddPicture(PendingArt& pending, const std::string& name) const {
        pending.pictures.emplace_back(name, _store.LoadSpriteAsync(name));
    }

    // Reads the data file with `read`; the reason it could not, or empty.
    template <typename Read>
    std::string ReadInto(const std::string& file, Read read) const {
        const auto text = _store.LoadData(file);
        const JsonStatus status = text ? read(*text) : JsonStatus::Failure("cannot be read");
        return status.Ok() ? std::string() : file + ": " + status.Error();
    }

    AssetStore& _store;
};

ArtCatalogue::ArtCatalogue(AssetStore& store) : _store(store) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error code keeps a missing or unreadable art folder from throwing here; the walk just
    // ends, and the catalogues found so far are still read.
    for (fs::recursive_directory_iterator it(store.Root() / Folder, error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().filename() == CatalogueFileName && Exists(it->path()))
            files.push_back(it->path());
    }
    // Directory iteration has no defined order. Sorting fixes the section order, which LoadAll and
    // LoadAnimations carry over to their results.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The generic form uses forward slashes on every platform, as resource names do.
        Section section{fs::relative(file.parent_path(), store.Root()).generic_string(), {}, {}};
        const std::string name = section.directory + "/" + CatalogueFileName;
        const auto text = store.LoadData(name);
        const JsonStatus status = text ? ArtFiles::ReadCatalogue(*text, section.entries)
                                       : JsonStatus::Failure("cannot be read");
        // Clips are collected only for a catalogue that was read, so a folder whose catalogue
        // fails contributes no animations either.
        if (status.Ok()) {
            for (const auto& item : fs::directory_iterator(file.parent_path(), error)) {
                const std::string fileName = item.path().filename().string();
                if (fileName.ends_with(ClipExtension) && Exists(item.path())) {
                    section.clips.push_back(
                        section.directory + "/" +
                        fileName.substr(0, fileName.size() - ClipExtension.size()));
                }
            }
            std::sort(section.clips.begin(), section.clips.end());
            _sections.push_back(std::move(section));
        } else {
            _problems.push_back(name + ": " + status.Error());
        }
    }
}

LoadedArt ArtCatalogue::Load(const CatalogueEntry& entry) const {
    const Loader loader(_store);
    PendingArt pending = loader.Start(entry);
    return loader.Finish(pending);
}

std::vector<LoadedArt> ArtCatalogue::LoadAll() const {
    // Everything starts at once: each folder's single pictures as one load, drawn side by side
    // and packed together on the workers, and each frame sequence as a load of its own. Only
    // the pages they fill come back to this thread, in order.
    const Loader loader(_store);
    const auto single = [](const CatalogueEntry& entry) {
        return entry.kind != CatalogueEntry::Frames;
    };
    std::vector<engine::AssetRequest<AssetStore::Frames>> pictures;
    std::vector<std::deque<PendingArt>> sequences(_sections.size());
    for (size_t i = 0; i < _sections.size(); ++i) {
        std::vector<std::string> names;
        for (const CatalogueEntry& entry : _sections[i].entries) {
            if (single(entry)) {
                names.push_back(entry.name);
            } else {
                sequences[i].push_back(loader.Start(entry));
            }
        }
        // Pushed even when the folder has no single pictures, so that pictures[i] belongs to
        // section i in the second pass.
        pictures.push_back(_store.LoadSpritesAsync(names));
    }
    std::vector<LoadedArt> all;
    for (size_t i = 0; i < _sections.size(); ++i) {
        const AssetStore::Frames& sprites = pictures[i].Wait();
        // Results are matched by position: this iterator moves only on single entries, in the
        // order their names were collected above. Each name therefore needs exactly one result,
        // null if it failed.
        auto sprite = sprites.begin();
        for (const CatalogueEntry& entry : _sections[i].entries) {
            if (single(entry)) {
                all.push_back({entry, *sprite, {}, *sprite ? "" : loader.Failed(entry.name)});
                ++sprite;
            } else {
                // Sequences were queued in entry order, so the front one belongs to this entry.
                all.push_back(loader.Finish(sequences[i].front()));
                sequences[i].pop_front();
            }
        }
    }
    return all;
}

std::vector<PartsAnimation> ArtCatalogue::LoadAnimations(const std::vector<LoadedArt>& art) const {
    std::vector<PartsAnimation> animations;
    for (const Section& section : _sections) {
        for (const std::string& clip : section.clips)
            animations.push_back(LoadAnimation(clip, art));
    }
    return animations;
}

// Loads the clip, lists the parts its tracks name, then looks for an assembly that has them all.
// Any failure is described in the returned animation's error.
PartsAnimation ArtCatalogue::LoadAnimation(const std::string& clip,
                                           const std::vector<LoadedArt>& art) const {
    PartsAnimation animation{clip, {}, {}, {}};
    const std::string file = clip + std::string(ClipExtension);
    const auto text = _store.LoadData(file);
    const JsonStatus status = text ? ArtFiles::ReadAnimationClip(*text, animation.clip)
                                   : JsonStatus::Failure("cannot be read");
    if (!status.Ok()) {
        animation.error = file + ": " + status.Error();
        return animation;
    }
    std::vector<std::string> paths;
    for (const auto& track : animation.clip.tracks) {
        // Keeps each path once, in order of first use; a track with an empty path names no part.
        if (!track.path.empty() && std::find(paths.begin(), paths.end(), track.path) == paths.end())
            paths.push_back(track.path);
    }
    if (paths.empty()) {
        animation.error = file + ": the clip moves no parts";
        return animation;
    }
    // Returns a pointer into `art`, or null. Only entries of the parts kind count, so a plain
    // sprite of the same name does not match.
    const auto part = [&](const std::string& name) -> const LoadedArt* {
        const auto found = std::find_if(art.begin(), art.end(), [&](const LoadedArt& a) {
            return a.entry.kind == CatalogueEntry::Parts && a.entry.name == name;
        });
        return found == art.end() ? nullptr : &*found;
    };
    // The assembly is the clip's name up to the animation after its last '_', or all of it.
    std::vector<std::string> assemblies;
    // With no slash, npos + 1 wraps to 0. For "art/chests/Chest1_open" the folder ends at 11 and
    // the cut is at 17, so "art/chests/Chest1" is tried first and the full name second. An
    // underscore in the folder or at the start of the file name makes no cut.
    const size_t folder = clip.rfind('/') + 1;
    if (const size_t cut = clip.rfind('_'); cut != std::string::npos && cut > folder)
        assemblies.push_back(clip.substr(0, cut));
    assemblies.push_back(clip);
    std::vector<std::string> missing;
    for (const std::string& assembly : assemblies) {
        std::vector<std::string> absent;
        for (const std::string& path : paths) {
            if (!part(assembly + "_" + path)) absent.push_back(assembly + "_" + path);
        }
        // Keeps the shorter list of absent parts for the error text, so the message follows the
        // closer guess; on a tie the first assembly's list stays.
        if (missing.empty() || absent.size() < missing.size()) missing = absent;
        if (!absent.empty()) continue;
        for (const std::string& path : paths) {
            const LoadedArt& loaded = *part(assembly + "_" + path);
            // A part that failed to load is still added with whatever sprite it has, and the first
            // such error marks the whole animation.
            if (!loaded.Loaded() && animation.error.empty()) animation.error = loaded.error;
            animation.parts.push_back({path, loaded.sprite});
        }
        return animation;
    }
    animation.error = "no parts entry for";
    for (const std::string& name : missing)
        animation.error += " " + name;
    return animation;
}
