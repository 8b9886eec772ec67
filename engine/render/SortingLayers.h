#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers in drawing order, back to front, as the game registers them.
// "Default" is always a layer: first, unless the game's list places it elsewhere. A name
// that is not registered sorts as "Default".
class SortingLayers {
public:
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static int IndexOf(std::string_view name);

    static constexpr std::string_view Default = "Default";
};

}  // namespace engine
