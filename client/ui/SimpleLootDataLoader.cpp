/*
 * Turns a resource path into a picture record in two steps. Start splits the path into its look
 * and asks the asset store for the frames; Take wraps the loaded frames in a record. Take gets no
 * path, so it recovers the resource name from the first sprite and uses it both to choose the
 * record type and to find the name key.
 */
#include "client/ui/SimpleLootDataLoader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "client/assets/ArtFiles.h"
#include "client/assets/ResourceNames.h"
#include "client/data/DataBase.h"
#include "client/ui/TokenLootData.h"
#include "client/ui/ValueNames.h"
#include "engine/assets/FrameSequence.h"

namespace {

constexpr std::string_view ArtFolder = "art/";
constexpr std::string_view ProductPrefix = "PRD_";

// Searches the whole list and returns a pointer into it, valid only while that list stays
// unchanged; null when no id matches.
const LdbToken* FindToken(std::string_view id) {
    const auto& tokens = DataBase::Ldb().Tokens;
    const auto found =
        std::find_if(tokens.begin(), tokens.end(), [id](const LdbToken& t) { return t.Id == id; });
    return found == tokens.end() ? nullptr : &*found;
}

// The resource name a picture was loaded for: its art path's last part, frame number cut.
std::string ResourceNameOf(const engine::Sprite& sprite) {
    std::string_view name = sprite.name;
    // Without a '#', find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find('#'));
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

engine::AssetRequest<engine::AssetStore::Frames> ResourceLoader<SimpleLootData>::Start(
    const std::string& path) {
    engine::AssetStore& store = engine::AssetStore::Current();
    const ResourceNames::Look look = ResourceNames::LookOf(path);
    const std::string art = look.path.starts_with(ArtFolder) ? std::string(look.path)
                                                             : ResourceNames::ArtPath(look.path);
    engine::FrameSequence sequence;
    const std::string sidecar = art + ".frames.json";
    std::error_code error;
    // The error code overload makes a failed file check count as no sidecar instead of throwing.
    if (std::filesystem::is_regular_file(store.Root() / sidecar, error)) {
        // An unreadable sidecar leaves the one still frame.
        if (const auto text = store.LoadData(sidecar)) ArtFiles::ReadFrameSequence(*text, sequence);
    }
    // Set after the sidecar is read, so the path's scale wins and a still picture gets it too.
    sequence.scale = look.scale;
    return store.LoadFramesAsync(art, look.frame ? sequence.Only(*look.frame) : sequence);
}

std::shared_ptr<const SimpleLootData> ResourceLoader<SimpleLootData>::Take(
    const engine::AssetStore::Frames& frames) {
    if (frames.empty() || !frames.front()) return nullptr;
    const std::string name = ResourceNameOf(*frames.front());
    // The record type matters later: TokenView::ActionClip finds a sound only in a TokenLootData.
    if (FindToken(name)) return std::make_shared<const TokenLootData>(frames, NameKey(name));
    return std::make_shared<const SimpleLootData>(frames, NameKey(name));
}

std::string ResourceLoader<SimpleLootData>::NameKey(const std::string& path) {
    if (const LdbToken* token = FindToken(path)) {
        if (token->Ability != Ability::None)
            return std::string(ValueNames::Of(token->Ability)) + "_name";
        // Cuts at the first underscore: "NRT_Viking" gives "Viking".
        const size_t prefix = token->Id.find('_');
        return prefix == std::string::npos ? token->Id : token->Id.substr(prefix + 1);
    }
    if (path.starts_with(ProductPrefix)) return path.substr(ProductPrefix.size());
    return {};
}
