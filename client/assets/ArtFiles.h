#pragma once

#include <string_view>
#include <vector>

#include "client/assets/CatalogueEntry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/FrameSequence.h"
#include "protocol/json/JsonStatus.h"

// Reads the text files that sit beside the art: a folder's catalogue, a frame sequence's
// sidecar and a parts animation's clip. On failure the output is left as it was.
class ArtFiles {
public:
    static JsonStatus ReadCatalogue(std::string_view text, std::vector<CatalogueEntry>& entries);
    static JsonStatus ReadFrameSequence(std::string_view text, engine::FrameSequence& sequence);
    static JsonStatus ReadAnimationClip(std::string_view text, engine::AnimationClip& clip);
};
