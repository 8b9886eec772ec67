/*
 * Fills a list with pooled entries, empties it and checks that the entries are switched off and
 * that the pool then hands out the last one first.
 */
#include "brask/extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "brask/pooling/Pool.h"
#include "tests/brask/pooling/PoolFixture.h"

using brask::Pool;
using engine::Handle;
using engine::Node;

namespace {

using TransformExtensionsTest = PoolFixture;

TEST_F(TransformExtensionsTest, RemoveAllChildrenGivesThemBackLastFirst) {
    Node& list = TestScene().AddRoot("list");
    std::vector<Handle<Node>> entries;
    for (int i = 0; i < 3; ++i) {
        Node& entry = Pool::Instantiate(effect);
        entry.SetParent(list, false);
        entries.emplace_back(entry);
    }
    // Not a pooled child, and already destroyed when the list is emptied.
    Node::Destroy(list.AddChild("leaving"));

    brask::TransformExtensions::RemoveAllChildren(list);
    for (auto& entry : entries)
        EXPECT_FALSE(entry->ActiveSelf());
    Loop().RunFrame();

    EXPECT_EQ(list.ChildCount(), 0u);
    // Equal addresses prove reuse; each call takes one instance out, so these lines must keep
    // their order.
    EXPECT_EQ(&Pool::Instantiate(effect), entries[2].Get());
    EXPECT_EQ(&Pool::Instantiate(effect), entries[1].Get());
    EXPECT_EQ(&Pool::Instantiate(effect), entries[0].Get());
}

}  // namespace
