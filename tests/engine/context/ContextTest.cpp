/*
 * Checks a context that makes one object of each type on request and owns it until the context
 * ends. Small types record their destruction or take a value from the context's starter, which
 * makes the order of ending and the passing on of values visible. Contexts can also be made
 * current for the length of a block, and these scopes nest.
 */
#include "engine/context/Context.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Context;

// Notes its making and its end in a shared list.
struct Noted {
    explicit Noted(std::vector<std::string>* log = nullptr, std::string name = {})
        : log(log), name(std::move(name)) {}
    ~Noted() {
        // The log is null until the test sets it, because get makes the object with default
        // arguments.
        if (log)
            log->push_back(name + " gone");
    }
    std::vector<std::string>* log;
    std::string name;
};
struct First : Noted {
    using Noted::Noted;
};
struct Second : Noted {
    using Noted::Noted;
};

// Starts from its starter's value.
struct Inherited {
    Inherited() = default;
    explicit Inherited(Context& context) {
        // Takes the value once, when the object is made. If the starter has no such object the
        // value stays 0.
        if (const Inherited* s = context.starter<Inherited>())
            value = s->value;
    }
    int value = 0;
};

TEST(ContextTest, MakesEachKindOnceAndEndsThemLastMadeFirst) {
    // Declared outside the inner block, because the destructors write to it when the context ends.
    std::vector<std::string> log;
    {
        Context context(nullptr);
        EXPECT_EQ(context.find<First>(), nullptr);
        First& first = context.get<First>();
        EXPECT_EQ(&context.get<First>(), &first);
        EXPECT_EQ(context.find<First>(), &first);
        first.log = &log;
        first.name = "first";
        Second& second = context.get<Second>();
        // Both types share a base and a layout, yet each has an object of its own.
        EXPECT_NE(static_cast<void*>(&second), static_cast<void*>(&first));
        second.log = &log;
        second.name = "second";
    }
    EXPECT_EQ(log, (std::vector<std::string>{"second gone", "first gone"}));
}

TEST(ContextTest, ScopesMakeAContextCurrentAndGiveThePreviousOneBack) {
    Context& outside = Context::current();
    Context a, b;
    // A context made without arguments takes the one current at that moment as its parent.
    EXPECT_EQ(a.parent(), &outside);
    {
        const Context::Scope inA(a);
        EXPECT_EQ(&Context::current(), &a);
        {
            const Context::Scope inB(b);
            EXPECT_EQ(&Context::current(), &b);
        }
        EXPECT_EQ(&Context::current(), &a);
    }
    EXPECT_EQ(&Context::current(), &outside);
}

TEST(ContextTest, ASlotStartsFromItsStartersWhenItsKindSaysSo) {
    Context starter(nullptr);
    Context game(&starter);
    Context before(&starter);
    EXPECT_EQ(before.get<Inherited>().value, 0) << "the starter had none yet";
    // game has not asked for its object yet, so it will see this 7. before was asked too early and
    // got 0.
    starter.get<Inherited>().value = 7;
    EXPECT_EQ(game.get<Inherited>().value, 7);
    game.get<Inherited>().value = 9;
    EXPECT_EQ(starter.get<Inherited>().value, 7) << "the game's is its own";
}

} // namespace
