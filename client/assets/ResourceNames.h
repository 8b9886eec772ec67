#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/assets/SoundKey.h"
#include "protocol/model/Camp.h"

struct Ldb;

// The names of the resources the game asks for by itself, and the one mapping from the
// resource paths the views use (a token id, "BAS_Default.base", a tile's PrefabId, a
// product's ProductId) to the art files. Scenes, the sounds and the asset test take them
// from here.
class ResourceNames {
public:
    // What the token view adds to a basement's resource path for its pictures.
    static constexpr std::string_view BaseSuffix = ".base";
    static constexpr std::string_view ArrowSuffix = ".arrow";
    static constexpr std::string_view WallSuffix = ".wall";
    // And to an orb's path, for the orb breaking.
    static constexpr std::string_view BreakSuffix = ".break";
    // The tile looks beside a tile's default frame.
    static constexpr std::array<std::string_view, 3> TileLookSuffixes{".gray", ".shadowLeft",
                                                                      ".shadowRight"};
    // Every tile design record the maps name: each camp's look, playable and decor.
    static constexpr std::array<std::string_view, 6> TilePrefabIds{
        "TILE_Northerners", "TILE_NorthernersDecor", "TILE_Forest",
        "TILE_ForestDecor", "TILE_Boneyard",         "TILE_BoneyardDecor"};
    static constexpr std::string_view WaitingMusic = "music/Waiting";

    // The art of a resource path as the views name it: "art/tokens/NRT_Viking",
    // "art/tokens/BAS_Default.base", "art/board/tiles/TILE_Forest", "art/lobby/PRD_Coins1",
    // "art/hud/AVA_Default".
    static std::string ArtPath(std::string_view resourcePath);

    // A still picture of one frame of a frame sequence: "BAS_Default.arrow#16".
    static std::string FrameOf(std::string_view resourcePath, int frame);
    // The picture drawn at a share (above 0, up to 1) of its full size, for art only ever shown
    // small: "NRT_Viking@0.5", "BAS_Default.arrow#16@0.5". A share of 1 leaves the path as is.
    static std::string ScaledTo(std::string_view resourcePath, float scale);
    // What a resource path asks for: the path of its art, the one frame it shows alone if any,
    // and the share of full size it is drawn at. A frame that is not a whole number from 0, or a
    // share that is not a number above 0 up to 1, stays part of the path.
    struct Look {
        std::string_view path;
        std::optional<int> frame;
        float scale = 1;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(std::string_view resourcePath);

    // The base, arrow and wall sheets of a basement.
    static std::vector<std::string> BasementArt(std::string_view basementPath);
    // The orb and its breaking.
    static std::vector<std::string> OrbArt(std::string_view orbPath);
    // The default frame and the other looks of a tile.
    static std::vector<std::string> TileArt(std::string_view prefabId);
    // Every picture the design database names: its tokens, basements, orbs and products.
    static std::vector<std::string> ArtOf(const Ldb& ldb);
    // Every picture the game names by itself: the default basement and orb, and the tiles.
    static std::vector<std::string> FixedArt();

    static std::string_view KeyName(SoundKey key);
    // The recipe of a sound key's variant, counted from 1: "sounds/Coin_1".
    static std::string SoundVariant(SoundKey key, int variant);
    // The recipe of a camp's battle music: "music/Forest".
    static std::string CampMusic(Camp camp);

    static constexpr std::array<SoundKey, 26> SoundKeys{SoundKey::ButtonClick,
                                                        SoundKey::FightButtonClick,
                                                        SoundKey::OpponentFound,
                                                        SoundKey::Message,
                                                        SoundKey::FriendNotification,
                                                        SoundKey::GrabUnit,
                                                        SoundKey::DropUnit,
                                                        SoundKey::ReturnUnit,
                                                        SoundKey::RotateUnit,
                                                        SoundKey::UnitAbility,
                                                        SoundKey::UnitAttack,
                                                        SoundKey::UpgradeUnit,
                                                        SoundKey::BreakWall,
                                                        SoundKey::GotMana,
                                                        SoundKey::GotCrown,
                                                        SoundKey::GotAllCrowns,
                                                        SoundKey::LoseCrown,
                                                        SoundKey::UnitDeath,
                                                        SoundKey::Emoji,
                                                        SoundKey::Victory,
                                                        SoundKey::Defeat,
                                                        SoundKey::TurnChanged,
                                                        SoundKey::BuildWall,
                                                        SoundKey::MissTurn,
                                                        SoundKey::Coin,
                                                        SoundKey::Payment};
    static constexpr std::array<Camp, 5> MusicCamps{Camp::Northerners, Camp::Forest, Camp::Boneyard,
                                                    Camp::Arena, Camp::Tutorial};
};
