#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "protocol/json/Field.h"

// The sidecar "<name>.frames.json" of a frame sequence, as the art folders write it: the
// fields of engine::FrameSequence, the axes as [x, y] pairs (absent for the plain axes). The
// per-frame "parameters" are objects of free names, read beside this record.
struct FramesFile {
    int count = 1;
    float firstAngle = 0;
    float angleStep = 0;
    std::vector<float> xAxis;
    std::vector<float> yAxis;

    static constexpr auto Fields() {
        return std::tuple{Field{"count", &FramesFile::count},
                          Field{"firstAngle", &FramesFile::firstAngle},
                          Field{"angleStep", &FramesFile::angleStep},
                          Field{"xAxis", &FramesFile::xAxis}, Field{"yAxis", &FramesFile::yAxis}};
    }
};
