/*
 * Turns ids and resource paths into art and sound names by plain string building. ArtPath picks
 * the folder from the path's prefix, and the functions that return lists add suffixes to an id and
 * pass each result through it. FrameOf and ScaledTo append marked numbers to a path, and LookOf
 * takes the same marks off again, last one first. Sound and music names come from tables indexed
 * by enum value, so the tables must keep the order of their enums.
 */
#include "client/assets/ResourceNames.h"

#include <charconv>
#include <stdexcept>

#include "protocol/data/Ldb.h"
#include "protocol/model/C.h"

namespace {

// Which folder holds the art of a resource path, by the path's prefix; the rest are tokens.
struct Folder {
    std::string_view prefix;
    std::string_view folder;
};

// The prefix only selects the folder and stays in the file name: "TILE_Forest" becomes
// "art/board/tiles/TILE_Forest".
constexpr std::array<Folder, 3> Folders{{
    {"TILE_", "art/board/tiles/"},
    {"PRD_", "art/lobby/"},
    {"AVA_", "art/hud/"},
}};
constexpr std::string_view TokensFolder = "art/tokens/";
constexpr char FrameMark = '#';
constexpr char ScaleMark = '@';

// Indexed by the numeric value of SoundKey, so a new key needs its name at the same position. With
// too few names the array would still compile and end in empty ones.
constexpr std::array<std::string_view, 26> KeyNames{
    "ButtonClick",  "FightButtonClick", "OpponentFound", "Message",    "FriendNotification",
    "GrabUnit",     "DropUnit",         "ReturnUnit",    "RotateUnit", "UnitAbility",
    "UnitAttack",   "UpgradeUnit",      "BreakWall",     "GotMana",    "GotCrown",
    "GotAllCrowns", "LoseCrown",        "UnitDeath",     "Emoji",      "Victory",
    "Defeat",       "TurnChanged",      "BuildWall",     "MissTurn",   "Coin",
    "Payment",
};

// Indexed by the numeric value of Camp in CampMusic; reordering it would give camps each other's
// music.
constexpr std::array<std::string_view, 5> CampNames{"Northerners", "Forest", "Boneyard", "Arena",
                                                    "Tutorial"};

std::string Joined(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

void Append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

std::string ResourceNames::ArtPath(std::string_view resourcePath) {
    for (const Folder& folder : Folders) {
        if (resourcePath.starts_with(folder.prefix)) return Joined(folder.folder, resourcePath);
    }
    return Joined(TokensFolder, resourcePath);
}

std::string ResourceNames::FrameOf(std::string_view resourcePath, int frame) {
    return std::string(resourcePath) + FrameMark + std::to_string(frame);
}

// Writes the shortest digits that read back as the same float, whatever the locale, so LookOf
// recovers exactly this scale. It goes after any frame mark: FrameOf first, then ScaledTo.
std::string ResourceNames::ScaledTo(std::string_view resourcePath, float scale) {
    if (scale == 1) return std::string(resourcePath);
    char number[32];
    const auto end = std::to_chars(number, number + sizeof number, scale).ptr;
    return std::string(resourcePath) + ScaleMark + std::string(number, end);
}

ResourceNames::Look ResourceNames::LookOf(std::string_view resourcePath) {
    Look look{resourcePath, std::nullopt, 1};
    // Takes off the number after the last mark, when all of it is one the look can have.
    const auto cut = [&look](char mark, auto& value, auto valid) {
        const size_t at = look.path.rfind(mark);
        if (at == std::string_view::npos) return false;
        const std::string_view text = look.path.substr(at + 1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool number =
            !text.empty() && error == std::errc() && end == text.data() + text.size();
        if (!number || !valid(value)) return false;
        look.path = look.path.substr(0, at);
        return true;
    };
    float scale = 0;
    // A refused number may already have been written to the local, so the look takes it only when
    // the cut succeeded.
    if (cut(ScaleMark, scale, [](float s) { return s > 0 && s <= 1; })) look.scale = scale;
    int frame = 0;
    if (cut(FrameMark, frame, [](int f) { return f >= 0; })) look.frame = frame;
    return look;
}

std::vector<std::string> ResourceNames::BasementArt(std::string_view basementPath) {
    std::vector<std::string> art;
    for (std::string_view suffix : {BaseSuffix, ArrowSuffix, WallSuffix})
        art.push_back(ArtPath(Joined(basementPath, suffix)));
    return art;
}

std::vector<std::string> ResourceNames::OrbArt(std::string_view orbPath) {
    return {ArtPath(orbPath), ArtPath(Joined(orbPath, BreakSuffix))};
}

std::vector<std::string> ResourceNames::TileArt(std::string_view prefabId) {
    std::vector<std::string> art{ArtPath(prefabId)};
    for (std::string_view suffix : TileLookSuffixes)
        art.push_back(ArtPath(Joined(prefabId, suffix)));
    return art;
}

// Lists are joined as they come, without removing duplicates: one path for a token or product,
// three for a basement, two for an orb.
std::vector<std::string> ResourceNames::ArtOf(const Ldb& ldb) {
    std::vector<std::string> art;
    for (const LdbToken& token : ldb.Tokens)
        art.push_back(ArtPath(token.Id));
    for (const LdbBasement& basement : ldb.Basements)
        Append(art, BasementArt(basement.Id));
    for (const LdbOrb& orb : ldb.Orbs)
        Append(art, OrbArt(orb.Id));
    for (const auto* products : {&ldb.EssenceProducts, &ldb.CoinProducts, &ldb.ChestProducts}) {
        for (const LdbProduct& product : *products)
            art.push_back(ArtPath(product.ProductId));
    }
    return art;
}

// Gives 29 paths: 3 for the basement, 2 for the orb, and 4 for each of the 6 tiles.
std::vector<std::string> ResourceNames::FixedArt() {
    std::vector<std::string> art = BasementArt(C::DefaultBasementPath);
    Append(art, OrbArt(C::DefaultOrbPath));
    for (std::string_view prefabId : TilePrefabIds)
        Append(art, TileArt(prefabId));
    return art;
}

std::string_view ResourceNames::KeyName(SoundKey key) {
    const auto index = static_cast<size_t>(key);
    // A negative value turns into a huge index in the cast, so this one comparison refuses both
    // ends of the range.
    if (index >= KeyNames.size()) throw std::out_of_range("not a sound key");
    return KeyNames[index];
}

std::string ResourceNames::SoundVariant(SoundKey key, int variant) {
    return "sounds/" + std::string(KeyName(key)) + "_" + std::to_string(variant);
}

std::string ResourceNames::CampMusic(Camp camp) {
    const auto index = static_cast<size_t>(camp);
    if (index >= CampNames.size()) throw std::out_of_range("no camp has music");
    return Joined("music/", CampNames[index]);
}
