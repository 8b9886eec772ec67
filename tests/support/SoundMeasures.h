#pragma once

#include <span>

// Plain measures of a rendered sound for the tests that judge the game's sounds.
namespace SoundMeasures {

double Decibels(double level);
float Peak(std::span<const float> samples);
// How loud the last 20 ms of a clip are against its peak, in dB: how much it still rings
// where it stops.
double TailLevel(std::span<const float> samples, int rate);

}  // namespace SoundMeasures
