/*
 * Checks how flat rectangles become one mesh on the node's MeshFilter. Each item works out its own
 * four corners, texture coordinates and normals, and the component joins all items into shared
 * arrays. Changes to the list reach the mesh only in the next frame, so the tests edit, run a
 * frame and then look.
 */
#include "brask/rendering/PlanesMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/engine/core/EngineFixture.h"

using brask::PlanesMesh;

class PlanesMeshTest : public EngineFixture {
protected:
    // The body runs after the member initialisers, so the MeshFilter joins the node later than
    // PlanesMesh, which therefore can't count on finding it while being constructed.
    PlanesMeshTest() { node.AddComponent<engine::MeshFilter>(); }

    const engine::Mesh* Mesh() const {
        return node.GetComponent<engine::MeshFilter>()->SharedMesh().get();
    }

    // Equal arguments give equal items, which lets the removal test name a plane by building it
    // again.
    static PlanesMesh::Item Plane(float x, engine::Color32 color = {}) {
        return {{x, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1, 1}, color};
    }

    // Has to stay declared before planes, whose initialiser uses it.
    engine::Node& node = TestScene().AddRoot("Planes");
    PlanesMesh& planes = node.AddComponent<PlanesMesh>();
};

TEST_F(PlanesMeshTest, ItemFromPivotSpansRightAndUpAndShowsTheTextureRectangle) {
    // Right has length 0.5 and so does up, so the corners lie at x = 1 ± 0.5 and y = 2 ± 0.5. They
    // are ordered top left, top right, bottom left, bottom right.
    const PlanesMesh::Item item({1, 2, 0}, {0, 0, 1}, {0.5f, 0, 0}, {0.25f, 0.5f, 0.5f, 0.25f},
                                {10, 20, 30, 40});
    // Up is normal × right: (0, 0.5, 0).
    EXPECT_EQ(item.Vertices[0], (engine::Vector3{0.5f, 2.5f, 0}));
    EXPECT_EQ(item.Vertices[1], (engine::Vector3{1.5f, 2.5f, 0}));
    EXPECT_EQ(item.Vertices[2], (engine::Vector3{0.5f, 1.5f, 0}));
    EXPECT_EQ(item.Vertices[3], (engine::Vector3{1.5f, 1.5f, 0}));
    // The rectangle starts at (0.25, 0.5) and measures 0.5 by 0.25, so u runs to 0.75 and v to
    // 0.75, with the higher v at the top corners.
    EXPECT_EQ(item.UVs[0], (engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(item.UVs[1], (engine::Vector2{0.75f, 0.75f}));
    EXPECT_EQ(item.UVs[2], (engine::Vector2{0.25f, 0.5f}));
    EXPECT_EQ(item.UVs[3], (engine::Vector2{0.75f, 0.5f}));
    for (const engine::Vector3& normal : item.Normals)
        EXPECT_EQ(normal, (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(item.Color, (engine::Color32{10, 20, 30, 40}));
}

TEST_F(PlanesMeshTest, WithNoItemsTheMeshIsEmpty) {
    // A mesh with content is put in place first, so an empty one afterwards shows that it was
    // replaced or cleared.
    node.GetComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::Mesh{"left over", {{0, 0, 0}}, {}, {}, {0, 0, 0}}));
    Loop().RunFrame();
    ASSERT_NE(Mesh(), nullptr);
    EXPECT_TRUE(Mesh()->vertices.empty());
    EXPECT_TRUE(Mesh()->triangles.empty());
}

TEST_F(PlanesMeshTest, SeveralPlanesAtOnceAreBuiltInTheNextFrame) {
    const std::vector<PlanesMesh::Item> items{Plane(0, {255, 0, 0}), Plane(5), Plane(10)};
    Loop().RunFrame();
    planes.AddPlanes(items);
    EXPECT_TRUE(Mesh()->vertices.empty());
    Loop().RunFrame();
    ASSERT_NE(Mesh(), nullptr);
    EXPECT_EQ(Mesh()->vertices.size(), 12u);
    EXPECT_EQ(Mesh()->uv.size(), 12u);
    EXPECT_EQ(Mesh()->vertices[4], items[1].Vertices[0]);
    EXPECT_EQ(Mesh()->colors[3], (engine::Color32{255, 0, 0}));
    EXPECT_EQ(Mesh()->colors[4], engine::Color32{});
    // Each plane adds the pattern 0, 2, 1, 1, 2, 3, raised by 4 for every plane before it.
    EXPECT_EQ(Mesh()->triangles,
              (std::vector<int>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7, 8, 10, 9, 9, 10, 11}));
}

TEST_F(PlanesMeshTest, RemovingTakesTheFirstEqualItemAndClearingEmptiesTheMesh) {
    planes.AddPlane(Plane(0));
    planes.AddPlane(Plane(5));
    planes.AddPlane(Plane(0));
    // From 0, 5, 0 this takes the first 0 and leaves 5, 0. The next call matches nothing and
    // changes nothing.
    planes.RemovePlane(Plane(0));
    planes.RemovePlane(Plane(7));
    Loop().RunFrame();
    ASSERT_EQ(Mesh()->vertices.size(), 8u);
    EXPECT_EQ(Mesh()->vertices[0], Plane(5).Vertices[0]);
    EXPECT_EQ(Mesh()->vertices[4], Plane(0).Vertices[0]);

    planes.ClearPlanes();
    Loop().RunFrame();
    EXPECT_TRUE(Mesh()->vertices.empty());
}
