#pragma once

#include <vector>

#include "engine/assets/SvgRasterizer.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// How one SVG becomes the frames of an animation: frame i is the SVG with its placeholders
// filled in for i, so that the art turns, leans into the board's perspective or changes from
// frame to frame. Every frame has the SVG's size. The frames drawn are `count` of them from
// frame `firstFrame` on, so that a part of a long sequence can be drawn alone.
struct FrameSequence {
    // The placeholders: {frame} is i; {angle} is firstAngle + i × angleStep, in degrees clockwise
    // on screen; {transform} is an SVG matrix that turns by that angle about the origin of the
    // SVG's user space and then lays its x and y axes along xAxis and yAxis. Draw what turns
    // around (0, 0), e.g. with viewBox="-32 -32 64 64", inside <g transform="{transform}">.
    int count = 1;
    int firstFrame = 0;
    float firstAngle = 0;
    float angleStep = 0;
    // World directions (y up) of the picture's own x and y axes after turning; the board's
    // cell steps, scaled to the art's cell, draw it in the board's sheared perspective.
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    // Further placeholders, one set per frame; frames past the end of the list get none.
    std::vector<SvgRasterizer::Parameters> parameters;
    // The share of the store's scale the frames are drawn at, below 1 for art that is only
    // ever shown small; the sprites keep their size in the world.
    float scale = 1;

    // The placeholders of the k-th frame drawn, frame firstFrame + k.
    SvgRasterizer::Parameters FrameParameters(int drawn) const;
    // The k-th frame drawn alone; none drawn when there is no k-th.
    FrameSequence Only(int drawn) const;
};

}  // namespace engine
