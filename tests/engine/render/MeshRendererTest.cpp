/*
 * Draws a square mesh through a filter and a renderer on one node, then reads pixels to check
 * vertex colours, texture coordinates and the handling of bad indices. The fixture shares its mesh
 * with the filter, so a test fills in colours or coordinates afterwards and the next frame shows
 * them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color32;

// A mesh of two triangles covering world (-2, -2) to (2, 2): pixels 30 to 70 both ways.
class MeshRendererTest : public RenderFixture {
protected:
    MeshRendererTest() {
        // The order is top left, top right, bottom left, bottom right, and colors and uv must
        // follow it. The two triangles share the diagonal between vertices 1 and 2.
        mesh->vertices = {{-2, 2, 0}, {2, 2, 0}, {-2, -2, 0}, {2, -2, 0}};
        mesh->triangles = {0, 1, 2, 2, 1, 3};
        engine::Node& node = TestScene().AddRoot("Mesh");
        node.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        meshRenderer = &node.AddComponent<engine::MeshRenderer>();
    }

    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
    engine::MeshRenderer* meshRenderer = nullptr;
};

TEST_F(MeshRendererTest, VertexColoursBlendAcrossTheTriangles) {
    // A vertical gradient, red at the top edge and blue at the bottom.
    mesh->colors = {Red, Red, Blue, Blue};
    renderer.RenderFrame();
    const Color32 top = renderer.ReadPixel(50, 31), middle = renderer.ReadPixel(50, 50),
                  bottom = renderer.ReadPixel(50, 69);
    EXPECT_GT(top.r, 240);
    EXPECT_GT(bottom.b, 240);
    // The gradient falls by about 6.4 a row (255 over 40 rows), so a tolerance of 8 allows for
    // being one row off the exact middle.
    EXPECT_TRUE(Near(middle, {128, 0, 128}, 8));
    EXPECT_EQ(renderer.ReadPixel(50, 75), Black);
}

TEST_F(MeshRendererTest, TextureCoordinatesCountFromTheTexturesBottomLeft) {
    // Top half red, bottom half blue.
    SDL_Surface* pixels = SolidSurface(8, 8, Blue);
    const SDL_Rect upper{0, 0, 8, 4};
    SDL_FillRect(pixels, &upper, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
    auto material = std::make_shared<engine::Material>("Picture");
    material->SetMainTexture(std::make_shared<engine::Texture>(pixels));
    meshRenderer->SetMaterial(material);
    // The top vertices get v = 1. Row 35 is an eighth of the way down, so v is about 0.875, in the
    // red half.
    mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(50, 35), Red);
    EXPECT_EQ(renderer.ReadPixel(50, 65), Blue);
}

TEST_F(MeshRendererTest, MeshWithIndicesPastItsVerticesDrawsNothingAndSparesTheOthers) {
    mesh->colors = {Red, Red, Red, Red};
    auto broken = std::make_shared<engine::Mesh>(*mesh);
    // Index 7 is past the four copied vertices. The single draw call expected below is the intact
    // mesh's.
    broken->triangles = {0, 1, 7};
    engine::Node& node = TestScene().AddRoot("Broken");
    node.GetTransform().SetPosition({0, 0, 0});
    node.AddComponent<engine::MeshFilter>().SetSharedMesh(broken);
    node.AddComponent<engine::MeshRenderer>();
    renderer.RenderFrame();
    EXPECT_EQ(renderer.ReadPixel(50, 50), Red);
    EXPECT_EQ(renderer.DrawCallsLastFrame(), 1);
}
