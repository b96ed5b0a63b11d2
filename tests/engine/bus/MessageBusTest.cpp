/*
 * Exercises a bus that calls object methods by event name. Listeners write into a shared log of
 * strings, so each test can compare who was called, in what order and with which arguments. The
 * cases go from plain adding and removing, through listeners that change the list while a
 * broadcast walks it, to calls whose argument types differ from those the event was registered
 * with.
 */
#include "engine/bus/MessageBus.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

enum class Mode { A, B };

// Each method has a different parameter list, because the bus ties an event to its argument types.
// The name tells several listeners apart in one log.
struct Listener {
    std::vector<std::string>* log;
    MessageBus* bus = nullptr;
    std::string name;
    void none() { log->push_back(name + ":none"); }
    void flag(bool b) { log->push_back(name + ":" + (b ? "true" : "false")); }
    void three(int a, Mode m, float f) {
        log->push_back(name + ":" + std::to_string(a) + "," + std::to_string(int(m)) + "," +
                       std::to_string(int(f)));
    }
    // Writes to the log first, then removes the very entry the bus is calling at that moment.
    void removeSelf() {
        log->push_back(name + ":remove");
        bus->removeListener("Ev", this, &Listener::removeSelf);
    }
};

TEST(MessageBusTest, CallsListenersInOrderAndRemovesByObjectAndMethod) {
    MessageBus bus;
    std::vector<std::string> log;
    Listener a{&log, &bus, "a"}, b{&log, &bus, "b"};
    bus.broadcast("Nobody"); // no listener: no-op
    bus.addListener("Ev", &a, &Listener::none);
    bus.addListener("Ev", &b, &Listener::none);
    bus.broadcast("Ev");
    // A listener is found by object and method together, so b's entry for the same method stays.
    bus.removeListener("Ev", &a, &Listener::none);
    bus.broadcast("Ev");
    EXPECT_EQ(log, (std::vector<std::string>{"a:none", "b:none", "b:none"}));

    log.clear();
    bus.addListener("Three", &a, &Listener::three);
    // The argument types come from the call itself, so the third has to be 2.0f. Mode::B is logged
    // as 1, which gives "a:7,1,2".
    bus.broadcast("Three", 7, Mode::B, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7,1,2"}));
}

TEST(MessageBusTest, RemovalDuringBroadcastIsSafe) {
    MessageBus bus;
    std::vector<std::string> log;
    Listener a{&log, &bus, "a"}, b{&log, &bus, "b"};
    bus.addListener("Ev", &a, &Listener::removeSelf);
    bus.addListener("Ev", &b, &Listener::removeSelf);
    // Here a removes itself while b is still waiting for its turn. b must neither be skipped nor
    // called twice.
    bus.broadcast("Ev");
    bus.broadcast("Ev");
    EXPECT_EQ(log, (std::vector<std::string>{"a:remove", "b:remove"}));
    EXPECT_EQ(bus.listenerCount("Ev"), 0u);
}

TEST(MessageBusTest, TypeMismatchNamesEventAndBothTypeLists) {
    MessageBus bus;
    std::vector<std::string> log;
    Listener a{&log, &bus, "a"};
    bus.addListener("LockInput", &a, &Listener::flag);
    try {
        // An int would convert to bool in a plain call, but the bus compares types exactly and
        // throws std::logic_error.
        bus.broadcast("LockInput", 3);
        FAIL() << "expected a type error";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("LockInput"), std::string::npos) << what;
        EXPECT_NE(what.find("(bool)"), std::string::npos) << what;
        EXPECT_NE(what.find("(int)"), std::string::npos) << what;
    }
    // The same check applies when adding: the event already takes a bool, so a method without
    // parameters is refused.
    EXPECT_THROW(bus.addListener("LockInput", &a, &Listener::none), std::logic_error);
}

} // namespace

namespace {

struct Recruiter {
    std::vector<std::string>* log;
    MessageBus* bus;
    // Held by pointer so that a recruit keeps its address when the vector grows. The bus is given
    // that address.
    std::vector<std::unique_ptr<Listener>> recruits;
    void recruit() {
        log->push_back("recruit");
        // Enough additions to grow any list the bus keeps while this callback still runs.
        for (int i = 0; i < 64; ++i) {
            recruits.push_back(std::make_unique<Listener>(Listener{log, bus, "n"}));
            bus->addListener("Ev", recruits.back().get(), &Listener::none);
        }
        // Takes out a recruit added in this same callback, so the bus must handle an entry that
        // has not yet been called.
        bus->removeListener("Ev", recruits.front().get(), &Listener::none);
    }
};

TEST(MessageBusTest, ListenersAddedDuringABroadcastJoinTheNextOne) {
    MessageBus bus;
    std::vector<std::string> log;
    Recruiter r{&log, &bus, {}};
    bus.addListener("Ev", &r, &Recruiter::recruit);
    bus.broadcast("Ev");
    EXPECT_EQ(log, (std::vector<std::string>{"recruit"}));
    EXPECT_EQ(bus.listenerCount("Ev"), 64u); // the recruiter and 63 of its 64 recruits
    // Without this the next broadcast would recruit 64 more and add a "recruit" line to the 63
    // expected.
    bus.removeListener("Ev", &r, &Recruiter::recruit);
    log.clear();
    bus.broadcast("Ev");
    EXPECT_EQ(log.size(), 63u);
}

} // namespace
