/*
 * Works out the placeholder values for one frame of a sequence, and cuts a sequence down to a
 * single frame that keeps its number and so its angle.
 */
#include "engine/assets/FrameSequence.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

std::string Number(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

SvgRasterizer::Parameters FrameSequence::FrameParameters(int drawn) const {
    const int frame = firstFrame + drawn;
    SvgRasterizer::Parameters values;
    if (frame >= 0 && static_cast<size_t>(frame) < parameters.size()) values = parameters[frame];
    const float angle = firstAngle + static_cast<float>(frame) * angleStep;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians), sin = std::sin(radians);
    // SVG's y runs down: a positive rotate() turns clockwise on screen, and the world's axes
    // flip their y to become SVG columns.
    const float l00 = xAxis.x, l10 = -xAxis.y, l01 = -yAxis.x, l11 = yAxis.y;
    // The axes' matrix times the rotation, column by column. With the default axes and 90 degrees
    // this is matrix(0 1 -1 0 0 0), taking (1, 0) to (0, 1), which is down on screen.
    const float a = l00 * cos + l01 * sin, b = l10 * cos + l11 * sin;
    const float c = l01 * cos - l00 * sin, d = l11 * cos - l10 * sin;
    // Set after the copy, so these three replace entries of the same name in the frame's own
    // parameters.
    values["frame"] = std::to_string(frame);
    values["angle"] = Number(angle);
    values["transform"] =
        "matrix(" + Number(a) + " " + Number(b) + " " + Number(c) + " " + Number(d) + " 0 0)";
    return values;
}

FrameSequence FrameSequence::Only(int drawn) const {
    FrameSequence one = *this;
    one.firstFrame = firstFrame + drawn;
    one.count = drawn >= 0 && drawn < count ? 1 : 0;
    return one;
}

}  // namespace engine
