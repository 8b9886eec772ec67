/*
 * Pins down how a resource path splits into an art name, a frame after "#" and a share of its size
 * after "@", and how such a path is built from its pieces.
 */
#include "client/assets/ResourceNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(ResourceNamesTest, APathNamesItsArtAndMayNameOneFrameAndAShareOfItsSize) {
    struct Case {
        std::string path;
        ResourceNames::Look look;
    };
    const std::vector<Case> cases{
        {"NRT_Viking", {"NRT_Viking", std::nullopt, 1}},
        {"BAS_Default.arrow#16", {"BAS_Default.arrow", 16, 1}},
        {"BAS_Default.base#0", {"BAS_Default.base", 0, 1}},
        {"NRT_Viking@0.5", {"NRT_Viking", std::nullopt, 0.5f}},
        {"BAS_Default.wall#48@0.25", {"BAS_Default.wall", 48, 0.25f}},
        {"art/lobby/Frame@1", {"art/lobby/Frame", std::nullopt, 1}},
        // What is no frame or share stays part of the path, which then names no art.
        {"BAS_Default.arrow#", {"BAS_Default.arrow#", std::nullopt, 1}},
        {"BAS_Default.arrow#-1", {"BAS_Default.arrow#-1", std::nullopt, 1}},
        {"BAS_Default.arrow#2x", {"BAS_Default.arrow#2x", std::nullopt, 1}},
        {"NRT_Viking@0", {"NRT_Viking@0", std::nullopt, 1}},
        {"NRT_Viking@2", {"NRT_Viking@2", std::nullopt, 1}},
        {"NRT_Viking@nan", {"NRT_Viking@nan", std::nullopt, 1}},
        {"NRT_Viking@-0.5", {"NRT_Viking@-0.5", std::nullopt, 1}},
        {"NRT_Viking@0.5#3", {"NRT_Viking@0.5", 3, 1}},
        {"", {"", std::nullopt, 1}},
    };
    for (const Case& c : cases) {
        // Adds the path to a failure's message, which would otherwise not tell the cases apart.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ResourceNames::LookOf(c.path), c.look);
    }
    EXPECT_EQ(ResourceNames::ScaledTo(ResourceNames::FrameOf("BAS_Default.arrow", 16), 0.5f),
              "BAS_Default.arrow#16@0.5");
    // A share of 1 adds no suffix.
    EXPECT_EQ(ResourceNames::ScaledTo("NRT_Viking", 1), "NRT_Viking");
}
