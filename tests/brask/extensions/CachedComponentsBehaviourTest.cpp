/*
 * Checks that a component's cached fields are filled from the components on its own node when it
 * wakes, and that a field set earlier keeps its value.
 */
#include "brask/extensions/CachedComponentsBehaviour.h"

#include <gtest/gtest.h>

#include "brask/extensions/CacheComponentAttribute.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Node;

namespace {

using CachedComponentsBehaviourTest = EngineFixture;

class Body : public engine::Component {};
class Legs : public engine::Component {};

class Walker : public brask::CachedComponentsBehaviour {
public:
    brask::CacheComponentAttribute<Body> body{*this};
    brask::CacheComponentAttribute<Legs> legs{*this};
};

TEST_F(CachedComponentsBehaviourTest, FillsEmptyFieldsWhenTheComponentWakes) {
    auto node = Node::Create("walker");
    Body& body = node->AddComponent<Body>();
    Walker& walker = node->AddComponent<Walker>();
    EXPECT_FALSE(walker.body);

    // The node is built outside the scene, so the component wakes only here; before this the field
    // is still empty.
    TestScene().AddRoot(std::move(node));
    EXPECT_EQ(walker.body.Get(), &body);
    EXPECT_FALSE(walker.legs);  // none on the node
}

TEST_F(CachedComponentsBehaviourTest, KeepsAFieldSetBeforeWaking) {
    Body& elsewhere = TestScene().AddRoot("other").AddComponent<Body>();
    auto node = Node::Create("walker");
    node->AddComponent<Body>();
    Walker& walker = node->AddComponent<Walker>();
    // The walker's own node has a Body too, so a fill that ignored the field's present value would
    // replace this one.
    walker.body = &elsewhere;

    TestScene().AddRoot(std::move(node));
    EXPECT_EQ(walker.body.Get(), &elsewhere);
}

}  // namespace
