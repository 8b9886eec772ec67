/*
 * Checks how batchable objects are merged into combined meshes: which ones go together, what the
 * merged geometry holds and when it is rebuilt. AddBatchable puts an object in the scene, the
 * frame loop builds the geometry, and Combined finds the results under the manager's node. Room in
 * a combined mesh is taken and given back at once, but its geometry changes only at the next
 * rebuild, so some tests read the two at different moments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "brask/batching/Batchable.h"
#include "brask/batching/CombinedMesh.h"
#include "brask/batching/CombinedMeshManager.h"
#include "brask/batching/IVertexProcessor.h"
#include "engine/core/Node.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/core/EngineFixture.h"

using brask::Batchable;
using brask::CombinedMesh;

namespace {

// A strip of `vertices` vertices along x, one triangle per three, with no colours.
std::shared_ptr<engine::Mesh> Strip(int vertices) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < vertices; ++i) {
        mesh->vertices.push_back({static_cast<float>(i), 0, 0});
        mesh->uv.push_back({0.5f, static_cast<float>(i)});
    }
    // Vertices left over after the last full three get no triangle: Strip(40000) has 39999
    // indices.
    for (int i = 0; i + 2 < vertices; i += 3)
        mesh->triangles.insert(mesh->triangles.end(), {i, i + 1, i + 2});
    return mesh;
}

// Counts its calls and paints the vertices it is given red.
class Painter : public brask::IVertexProcessor {
public:
    void ProcessVertices(engine::Node& /*object*/, int vertexIndex, int vertexCount,
                         std::vector<engine::Vector3>& /*vertices*/,
                         std::vector<engine::Vector2>& /*uv0*/,
                         std::vector<engine::Color32>& colors32, int /*triangleIndex*/,
                         int /*triangleCount*/, std::vector<int>& /*triangles*/) override {
        ++calls;
        // The arrays hold the whole combined mesh, so a processor must keep to its own range; the
        // other vertices belong to other batchables.
        for (int i = vertexIndex; i < vertexIndex + vertexCount; ++i)
            colors32[i] = {255, 0, 0};
    }

    // The sum over all batchables that share this painter.
    int calls = 0;
};

}  // namespace

class BatchingTest : public EngineFixture {
protected:
    // Built asleep and then put in the scene, so that it wakes with its tag already set.
    Batchable& AddBatchable(std::shared_ptr<engine::Mesh> mesh, std::string tag = {},
                            std::shared_ptr<const engine::Material> material = nullptr,
                            engine::Vector3 position = {}) {
        std::unique_ptr<engine::Node> node = engine::Node::Create("Batched");
        node->GetTransform().SetPosition(position);
        node->AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
        node->AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
        node->AddComponent<Batchable>().SetTag(std::move(tag));
        // The scene owns the node from here on, so the returned reference lasts only as long as
        // the node does.
        return *TestScene().AddRoot(std::move(node)).GetComponent<Batchable>();
    }

    // The combined meshes in the order they were made.
    std::vector<CombinedMesh*> Combined() {
        std::vector<CombinedMesh*> found;
        // With no manager in the scene the result is empty.
        if (engine::Node* manager = TestScene().FindRoot("Brask.CombinedMeshManager")) {
            for (size_t i = 0; i < manager->ChildCount(); ++i)
                found.push_back(manager->Child(i)->GetComponent<CombinedMesh>());
        }
        return found;
    }

    static const engine::Mesh& MeshOf(CombinedMesh& combined) {
        return *combined.GetComponent<engine::MeshFilter>()->SharedMesh();
    }

    std::shared_ptr<engine::Material> glass = std::make_shared<engine::Material>("Glass");
    std::shared_ptr<engine::Material> stone = std::make_shared<engine::Material>("Stone");
};

struct GroupingCase {
    std::string tagA;
    bool sameMaterial;
    std::string tagB;
    // How many combined meshes the pair must end up in.
    size_t combinedMeshes;
};

TEST_F(BatchingTest, TagOrElseMaterialDecidesTheCombinedMesh) {
    // Equal tags join objects of different materials, and different tags part objects of the same
    // one. Without tags the material decides, and a tagged object does not join an untagged one
    // even if their materials match.
    const GroupingCase cases[] = {
        {"", true, "", 1},           {"", false, "", 2},
        {"walls", true, "tiles", 2}, {"walls", false, "walls", 1},
        {"", true, "walls", 2},
    };
    for (const GroupingCase& c : cases) {
        Batchable& a = AddBatchable(Strip(3), c.tagA, glass);
        Batchable& b = AddBatchable(Strip(3), c.tagB, c.sameMaterial ? glass : stone);
        Loop().RunFrame();
        const auto combined = Combined();
        EXPECT_EQ(combined.size(), c.combinedMeshes)
            << "'" << c.tagA << "' and '" << c.tagB << "', same material " << c.sameMaterial;
        // However the pair is split, no vertex may be lost or doubled.
        size_t vertices = 0;
        for (CombinedMesh* mesh : combined)
            vertices += MeshOf(*mesh).vertices.size();
        EXPECT_EQ(vertices, 6u);
        // The pair and the manager both go, since combined meshes left from one case would be
        // counted in the next.
        a.GetNode().SetActive(false);
        b.GetNode().SetActive(false);
        for (engine::Node* node : {&a.GetNode(), &b.GetNode()})
            engine::Node::Destroy(*node);
        if (engine::Node* manager = TestScene().FindRoot("Brask.CombinedMeshManager"))
            engine::Node::Destroy(*manager);
        Loop().RunFrame();
    }
}

TEST_F(BatchingTest, CombinedMeshHoldsWorldGeometryAndHidesTheOwnRenderers) {
    Batchable& first = AddBatchable(Strip(3), "", glass, {10, 0, 0});
    Batchable& second = AddBatchable(Strip(3), "", glass);
    engine::Transform& turned = second.GetTransform();
    turned.SetPosition({0, 5, 1});
    turned.SetLocalRotation(engine::Quaternion::FromZ(90));
    turned.SetLocalScale({2, 2, 2});
    Loop().RunFrame();

    ASSERT_EQ(Combined().size(), 1u);
    CombinedMesh& combined = *Combined()[0];
    EXPECT_EQ(combined.GetNode().Name(), "Brask.CombinedMesh.Glass");
    EXPECT_EQ(combined.GetComponent<engine::MeshRenderer>()->Material(), glass);
    EXPECT_FALSE(first.GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(second.GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_EQ(combined.FreeVerticesCapacity(), CombinedMesh::VerticesCapacity - 6);

    // Vertices 0 to 2 come from the first strip and 3 to 5 from the second. The first is only
    // moved by 10, so its last vertex goes from x = 2 to 12. The second's indices are shifted by 3
    // to follow its vertices, while texture coordinates are copied unchanged.
    const engine::Mesh& mesh = MeshOf(combined);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.vertices[2], (engine::Vector3{12, 0, 0}));
    // (2, 0) turned a quarter anticlockwise and doubled, then moved to (0, 5, 1).
    EXPECT_NEAR(mesh.vertices[5].x, 0, 1e-5);
    EXPECT_NEAR(mesh.vertices[5].y, 9, 1e-5);
    EXPECT_NEAR(mesh.vertices[5].z, 1, 1e-5);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mesh.uv[4], (engine::Vector2{0.5f, 1}));
    // Without colours of their own the meshes draw white, as they would alone.
    EXPECT_EQ(mesh.colors, std::vector<engine::Color32>(6));
}

TEST_F(BatchingTest, MeshThatDoesNotFitStartsAnotherCombinedMeshForTheSameKey) {
    // A combined mesh holds 65000 vertices, as the 5000 left beside 60000 show. 40000 + 30000 is
    // too many, so the second strip starts another mesh; the third goes into the 25000 still free
    // in the first, although a newer mesh exists.
    AddBatchable(Strip(40000), "big");
    AddBatchable(Strip(30000), "big");
    AddBatchable(Strip(20000), "big");
    Loop().RunFrame();
    const auto combined = Combined();
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(MeshOf(*combined[0]).vertices.size(), 60000u) << "the third fits in the first";
    EXPECT_EQ(MeshOf(*combined[1]).vertices.size(), 30000u);
    EXPECT_EQ(combined[0]->FreeVerticesCapacity(), 5000);
}

TEST_F(BatchingTest, DisablingShowsTheOwnRendererAgainAndDropsTheGeometryNextRebuild) {
    Batchable& shown = AddBatchable(Strip(3));
    std::unique_ptr<engine::Node> hiddenNode = engine::Node::Create("Hidden");
    // Neither object has a tag or a material, so they share one combined mesh. This one is batched
    // although its own renderer is off from the start.
    hiddenNode->AddComponent<engine::MeshFilter>().SetSharedMesh(Strip(6));
    hiddenNode->AddComponent<engine::MeshRenderer>().SetEnabled(false);
    hiddenNode->AddComponent<Batchable>();
    Batchable& hidden = *TestScene().AddRoot(std::move(hiddenNode)).GetComponent<Batchable>();
    Loop().RunFrame();
    CombinedMesh& combined = *Combined().at(0);
    ASSERT_EQ(MeshOf(combined).vertices.size(), 9u);

    shown.SetEnabled(false);
    hidden.SetEnabled(false);
    EXPECT_TRUE(shown.GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(hidden.GetComponent<engine::MeshRenderer>()->Enabled()) << "it was off before";
    EXPECT_EQ(MeshOf(combined).vertices.size(), 9u) << "until the next rebuild";
    // The room is given back at once, before the old vertices are gone.
    EXPECT_EQ(combined.FreeVerticesCapacity(), CombinedMesh::VerticesCapacity);
    Loop().RunFrame();
    EXPECT_TRUE(MeshOf(combined).vertices.empty());
    EXPECT_TRUE(MeshOf(combined).triangles.empty());
}

TEST_F(BatchingTest, NewVertexCountLeavesAndRejoinsWithTheNewCount) {
    AddBatchable(Strip(40000), "grow");
    Batchable& growing = AddBatchable(Strip(20000), "grow");
    Loop().RunFrame();
    ASSERT_EQ(Combined().size(), 1u);

    *growing.Mesh() = *Strip(30000);
    // The mesh was overwritten in place, so the batchable is told of it. It gives back its 20000
    // vertices, finds only 25000 free beside the other's 40000, and moves to a new mesh with 65000
    // - 30000 = 35000 left. All this happens in the call, before a frame runs.
    growing.MeshWasUpdated();
    EXPECT_EQ(growing.MeshVertexCount(), 30000);
    // Counts indices, not triangles: 30000 of them make 10000 triangles.
    EXPECT_EQ(growing.MeshTrianglesCount(), 30000);
    const auto combined = Combined();
    ASSERT_EQ(combined.size(), 2u) << "no longer fits beside the other";
    EXPECT_EQ(combined[0]->FreeVerticesCapacity(), 25000);
    EXPECT_EQ(combined[1]->FreeVerticesCapacity(), 35000);
    Loop().RunFrame();
    EXPECT_EQ(MeshOf(*combined[0]).vertices.size(), 40000u);
    EXPECT_EQ(MeshOf(*combined[1]).vertices.size(), 30000u);
}

TEST_F(BatchingTest, RebuildsOncePerFrameAndOnlyAfterAChange) {
    Batchable& batchable = AddBatchable(Strip(3));
    auto painter = std::make_shared<Painter>();
    // Set before the first frame, so the first rebuild already calls it. Both batchables share it,
    // which makes two calls a rebuild.
    batchable.SetVertexProcessor(painter);
    AddBatchable(Strip(3)).SetVertexProcessor(painter);
    Loop().RunFrames(5);
    EXPECT_EQ(painter->calls, 2) << "one rebuild, one call per batchable";

    batchable.GetTransform().SetPosition({0, 1, 0});
    batchable.MeshWasUpdated();
    // A move and two notices before the same frame still lead to one rebuild.
    batchable.MeshWasUpdated();
    Loop().RunFrames(3);
    EXPECT_EQ(painter->calls, 4);

    // A move alone is noticed in the next frame.
    batchable.GetTransform().SetPosition({0, 2, 0});
    Loop().RunFrame();
    // Only one object moved, but the rebuild processes the other again too.
    EXPECT_EQ(painter->calls, 6);
    const engine::Mesh& mesh = MeshOf(*Combined().at(0));
    EXPECT_EQ(mesh.vertices[0], (engine::Vector3{0, 2, 0}));
    // Vertex 5 is the last of the second strip, so that strip's range was painted as well.
    EXPECT_EQ(mesh.colors[5], (engine::Color32{255, 0, 0}));
}
