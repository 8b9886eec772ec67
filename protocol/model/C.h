#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "protocol/model/ChestType.h"

// Game-wide constants: deck sizes, fame numerals, chest unlock hours, default pictures and
// the names of the sorting layers that views draw on.
class C {
public:
    static constexpr int DeckSizeMin = 4;
    static constexpr int DeckSizeMax = 6;
    static constexpr int DecksCount = 3;

    // Indexed by FameLevel.
    static constexpr std::array<std::string_view, 5> FameNames{"I", "II", "III", "IV", "V"};

    // Empty for a tutorial chest, which has no unlock time of its own.
    static constexpr std::optional<int> HoursToOpenChest(ChestType chestType) {
        switch (chestType) {
            case ChestType::Wooden:
                return 3;
            case ChestType::Bronze:
                return 8;
            case ChestType::Silver:
                return 12;
            case ChestType::Gold:
                return 24;
            default:
                return std::nullopt;
        }
    }

    static constexpr std::string_view DefaultBasementPath = "BAS_Default";
    static constexpr std::string_view DefaultOrbPath = "ORB_Default";

    static constexpr std::string_view SortingLayer_Background = "Background";
    static constexpr std::string_view SortingLayer_Tile = "Tile";
    static constexpr std::string_view SortingLayer_Token = "Token";
    static constexpr std::string_view SortingLayer_TileUI = "Tile UI";
    static constexpr std::string_view SortingLayer_DraggedToken = "Dragged Token";
    static constexpr std::string_view SortingLayer_TokenUI = "Token UI";
    static constexpr std::string_view SortingLayer_DraggedTokenUI = "Dragged Token UI";
    static constexpr std::string_view SortingLayer_FrontUI = "Front UI";
    static constexpr std::string_view SortingLayer_TokenOnPopup = "Token On Popup";
    static constexpr std::string_view SortingLayer_TokenOnPopupUI = "Token On Popup UI";

    // In the order declared above.
    static constexpr std::array<std::string_view, 10> SortingLayers{
        SortingLayer_Background,     SortingLayer_Tile,         SortingLayer_Token,
        SortingLayer_TileUI,         SortingLayer_DraggedToken, SortingLayer_TokenUI,
        SortingLayer_DraggedTokenUI, SortingLayer_FrontUI,      SortingLayer_TokenOnPopup,
        SortingLayer_TokenOnPopupUI};
};
