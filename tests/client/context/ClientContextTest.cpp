/*
 * Checks how long the parts of a client context live and in which order they are destroyed.
 * ClientContext::Get makes a part on first use in the current context, and the part's Lives
 * constant decides whether Restart drops it. The sample parts write to a shared list as they are
 * destroyed, which the tests compare with the expected order.
 */
#include "client/context/ClientContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each part notes in a shared list when it goes.
std::vector<std::string>* gone = nullptr;

struct Kept {
    static constexpr auto Lives = ClientContext::Lifetime::Context;
    int value = 0;
    ~Kept() {
        if (gone) gone->push_back("kept");
    }
};

struct Signed {
    static constexpr auto Lives = ClientContext::Lifetime::Session;
    int value = 0;
    ~Signed() {
        if (gone) gone->push_back("session");
    }
};

// A part whose destructor still reaches for another one.
struct Reaching {
    static constexpr auto Lives = ClientContext::Lifetime::Context;
    ~Reaching() {
        if (gone)
            gone->push_back("reaching saw " + std::to_string(ClientContext::Get<Kept>().value));
    }
};

class ClientContextTest : public ::testing::Test {
protected:
    // The parts' destructors write through gone, so it points at log only while the fixture lives
    // and is cleared before log is destroyed.
    ClientContextTest() { gone = &log; }
    ~ClientContextTest() override { gone = nullptr; }

    std::vector<std::string> log;
};

TEST_F(ClientContextTest, EachContextHasItsOwnPartsAndTheOneBeforeComesBack) {
    ClientContext outer;
    ClientContext::Get<Kept>().value = 1;
    {
        ClientContext inner;
        EXPECT_EQ(&ClientContext::Current(), &inner);
        // A fresh 0 rather than the outer 1 shows that the inner context made its own part.
        EXPECT_EQ(ClientContext::Get<Kept>().value, 0);
        ClientContext::Get<Kept>().value = 2;
    }
    EXPECT_EQ(&ClientContext::Current(), &outer);
    EXPECT_EQ(ClientContext::Get<Kept>().value, 1);
}

TEST_F(ClientContextTest, ARestartMakesOnlyTheSessionPartsAnew) {
    ClientContext context;
    ClientContext::Get<Kept>().value = 1;
    ClientContext::Get<Signed>().value = 2;
    context.Restart();
    // Read while the context is still alive, so the entry can come only from Restart.
    EXPECT_EQ(log, (std::vector<std::string>{"session"}));
    EXPECT_EQ(ClientContext::Get<Kept>().value, 1);
    EXPECT_EQ(ClientContext::Get<Signed>().value, 0);
}

TEST_F(ClientContextTest, PartsGoNewestFirstAndADestructorStillFindsTheOlderOnes) {
    {
        ClientContext context;
        ClientContext::Get<Kept>().value = 7;
        ClientContext::Get<Reaching>();
        ClientContext::Get<Signed>();
    }
    // The parts were made as Kept, Reaching, Signed and go in reverse. Seeing 7 proves that
    // Reaching found the old Kept, as a newly made one would hold 0.
    EXPECT_EQ(log, (std::vector<std::string>{"session", "reaching saw 7", "kept"}));
}

}  // namespace
