/*
 * Keeps a registry of the drawables that exist: the constructor appends the object, the destructor
 * erases it without reordering the rest.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {

Drawable::Drawable() {
    Instances().push_back(this);
}

Drawable::~Drawable() {
    auto& all = Instances();
    all.erase(std::find(all.begin(), all.end(), this));
}

std::vector<Drawable*>& Drawable::Instances() {
    static std::vector<Drawable*> instances;
    return instances;
}

}  // namespace engine
