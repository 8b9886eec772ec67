#include "engine/assets/SvgRasterizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::SvgRasterizer;

struct FillCase {
    std::string text;
    std::string expected;
};

TEST(SvgRasterizerTest, FillReplacesKnownPlaceholdersOnly) {
    const SvgRasterizer::Parameters parameters{{"angle", "90"}, {"color", "#fff"}};
    const FillCase cases[] = {
        {"rotate({angle}) fill={color}", "rotate(90) fill=#fff"},
        {"{angle}{angle}", "9090"},
        {"{unknown} {angle}", "{unknown} 90"},
        {"{{angle}}", "{90}"},
        {"a { b: c; } {angle", "a { b: c; } {angle"},
        {"", ""},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(SvgRasterizer::Fill(c.text, parameters), c.expected) << c.text;
}

struct SizeCase {
    std::string root;
    std::optional<engine::Vector2> expected;
};

TEST(SvgRasterizerTest, SizeComesFromWidthAndHeightElseTheViewBox) {
    const SizeCase cases[] = {
        {R"(<svg width="64" height="32">)", engine::Vector2{64, 32}},
        {R"(<svg height='10px' width='20.5px'>)", engine::Vector2{20.5f, 10}},
        {R"(<svg viewBox="-32 -16 64 32">)", engine::Vector2{64, 32}},
        {R"(<svg viewBox="0,0,50,40" width="100">)", engine::Vector2{100, 40}},
        {R"(<?xml version="1.0"?><!-- <svgx> --><svg stroke-width="3" width="8" height="9">)",
         engine::Vector2{8, 9}},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(no svg here)", std::nullopt},
    };
    for (const SizeCase& c : cases) {
        const auto size = SvgRasterizer::Size(c.root);
        ASSERT_EQ(size.has_value(), c.expected.has_value()) << c.root;
        if (size) EXPECT_EQ(*size, *c.expected) << c.root;
    }
}

TEST(SvgRasterizerTest, RasterizeSaysWhyItCannotDraw) {
    std::string error;
    EXPECT_EQ(SvgRasterizer::Rasterize("<svg></svg>", 1, error), nullptr);
    EXPECT_NE(error.find("width and height"), std::string::npos) << error;
}
