/*
 * Checks an event whose listeners are stored under the address of an owner. Calls go out in the
 * order of adding, and removing an owner drops all its listeners at once. The list may change
 * while the event is being invoked, and a listener that throws must not leave the event stuck.
 */
#include "engine/core/Event.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    void onValue(int v) { log->push_back("member " + std::to_string(v)); }
};

TEST(EventTest, CallsListenersInOrderAndRemovesAllOfAnOwner) {
    std::vector<std::string> log;
    Event<int> event;
    Recorder r{&log};
    int other = 0;
    event.addListener(&r, &Recorder::onValue);
    // Any address can serve as an owner: here a plain int stands for the second one.
    event.addListener(&other, [&](int v) { log.push_back("other " + std::to_string(v)); });
    event.addListener(&r, [&](int) { log.push_back("second of r"); });
    event.invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"member 7", "other 7", "second of r"}));

    event.removeListener(&r);
    log.clear();
    event.invoke(8);
    EXPECT_EQ(log, (std::vector<std::string>{"other 8"}));
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(EventTest, ChangesDuringAnInvocationApplyFromTheNextListenerOrInvocation) {
    Event<> event;
    int a = 0, b = 0, c = 0;
    int calls[3] = {0, 0, 0};
    event.addListener(&a, [&] {
        ++calls[0];
        // b comes after a in the list, so its removal takes effect within this same invocation.
        event.removeListener(&b);
        event.addListener(&c, [&] { ++calls[2]; });
    });
    event.addListener(&b, [&] { ++calls[1]; });
    event.invoke();
    EXPECT_EQ(calls[1], 0) << "removed before its turn";
    EXPECT_EQ(calls[2], 0) << "added during the invocation";
    // Otherwise the second invocation would run a again and add another listener for c.
    event.removeListener(&a);
    event.invoke();
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[2], 1);
}

TEST(EventTest, AThrowingListenerLeavesTheEventUsable) {
    Event<> event;
    int owner = 0;
    event.addListener(&owner, [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(event.invoke(), std::runtime_error);
    // The exception left invoke halfway. If the event still took itself to be running, this
    // removal might be put off and the count below would not be 0.
    event.removeListener(&owner);
    EXPECT_EQ(event.listenerCount(), 0u);
    EXPECT_NO_THROW(event.invoke());
}

} // namespace
