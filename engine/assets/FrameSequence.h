#pragma once

#include <vector>

#include "engine/assets/SvgRasterizer.h"
#include "engine/core/math/Vector2.h"

namespace engine {

// How one SVG becomes the frames of an animation: frame i is the SVG with its placeholders
// filled in for i, so that the art turns, leans into the board's perspective or changes from
// frame to frame. Every frame has the SVG's size.
struct FrameSequence {
    // The placeholders: {frame} is i; {angle} is firstAngle + i × angleStep, in degrees clockwise
    // on screen; {transform} is an SVG matrix that turns by that angle about the origin of the
    // SVG's user space and then lays its x and y axes along xAxis and yAxis. Draw what turns
    // around (0, 0), e.g. with viewBox="-32 -32 64 64", inside <g transform="{transform}">.
    int count = 1;
    float firstAngle = 0;
    float angleStep = 0;
    // World directions (y up) of the picture's own x and y axes after turning; the board's
    // cell steps, scaled to the art's cell, draw it in the board's sheared perspective.
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    // Further placeholders, one set per frame; frames past the end of the list get none.
    std::vector<SvgRasterizer::Parameters> parameters;

    SvgRasterizer::Parameters FrameParameters(int frame) const;
};

}  // namespace engine
