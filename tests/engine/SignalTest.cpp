#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Signal;

TEST(SignalTest, SlotsRunInConnectOrderWithTheEmittedArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> calls;
    signal.Connect(
        [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    signal.Connect(
        [&](int n, const std::string& s) { calls.push_back("b" + s + std::to_string(n)); });
    EXPECT_TRUE(signal.Connected());
    signal.Emit(3, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"ax3", "bx3"}));
}

TEST(SignalTest, AnEmptySignalEmitsNothingAndAnEmptySlotIsNotConnected) {
    Signal<> signal;
    signal.Emit();
    auto connection = signal.Connect(nullptr);
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(signal.Connected());
}

TEST(SignalTest, DisconnectByHandleEndsOnlyThatSlot) {
    Signal<> signal;
    int a = 0, b = 0;
    auto first = signal.Connect([&] { ++a; });
    signal.Connect([&] { ++b; });
    signal.Disconnect(first);
    EXPECT_FALSE(first.Connected());
    signal.Emit();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.SlotCount(), 1u);
    first.Disconnect();  // a second time does nothing
    EXPECT_EQ(signal.SlotCount(), 1u);
}

// Each case: which slot (0..2) slot 0 disconnects while the signal emits, and which slots run in
// that emit and in the next one.
struct DisconnectDuringEmit {
    int disconnected;
    std::vector<int> firstEmit;
    std::vector<int> secondEmit;
};

TEST(SignalTest, ASlotMayDisconnectItselfOrAnotherWhileTheSignalEmits) {
    const DisconnectDuringEmit cases[] = {
        {0, {0, 1, 2}, {1, 2}},  // itself: it finishes, the others still run
        {1, {0, 2}, {0, 2}},     // a later slot: it does not run in this emit
        {2, {0, 1}, {0, 1}},
    };
    for (const auto& c : cases) {
        Signal<> signal;
        std::vector<int> ran;
        std::vector<Signal<>::Connection> connections(3);
        connections[0] = signal.Connect([&] {
            ran.push_back(0);
            connections[static_cast<std::size_t>(c.disconnected)].Disconnect();
        });
        connections[1] = signal.Connect([&] { ran.push_back(1); });
        connections[2] = signal.Connect([&] { ran.push_back(2); });
        signal.Emit();
        EXPECT_EQ(ran, c.firstEmit) << "slot " << c.disconnected;
        ran.clear();
        signal.Emit();
        // Slot 0 disconnecting itself leaves 1 and 2; otherwise slot 0 runs (and disconnects
        // an already disconnected slot, which does nothing).
        EXPECT_EQ(ran, c.secondEmit) << "slot " << c.disconnected;
    }
}

TEST(SignalTest, ASlotConnectedWhileTheSignalEmitsRunsFromTheNextEmit) {
    Signal<> signal;
    int late = 0;
    bool connected = false;
    signal.Connect([&] {
        if (!connected) {
            connected = true;
            signal.Connect([&] { ++late; });
        }
    });
    signal.Emit();
    EXPECT_EQ(late, 0);
    signal.Emit();
    EXPECT_EQ(late, 1);
}

TEST(SignalTest, DisconnectAllDuringEmitStopsTheRestAndNestedEmitsStaySafe) {
    Signal<int> signal;
    std::vector<int> ran;
    signal.Connect([&](int depth) {
        ran.push_back(depth);
        if (depth == 0) signal.Emit(1);
    });
    signal.Connect([&](int depth) {
        ran.push_back(10 + depth);
        if (depth == 0) signal.DisconnectAll();
    });
    signal.Connect([&](int depth) { ran.push_back(20 + depth); });
    signal.Emit(0);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 11, 21, 10}));
    EXPECT_FALSE(signal.Connected());
}

TEST(SignalTest, AScopedConnectionEndsWithItsScopeAndHandlesOutliveTheirSignal) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    {
        Signal<>::ScopedConnection scoped = signal->Connect([&] { ++calls; });
        signal->Emit();
        Signal<>::ScopedConnection moved = std::move(scoped);
        EXPECT_FALSE(scoped.Connected());
        EXPECT_TRUE(moved.Connected());
    }
    signal->Emit();
    EXPECT_EQ(calls, 1);

    Signal<>::ScopedConnection outliving = signal->Connect([&] { ++calls; });
    Signal<>::Connection handle = signal->Connect([&] { ++calls; });
    signal.reset();
    EXPECT_FALSE(outliving.Connected());
    EXPECT_FALSE(handle.Connected());
    handle.Disconnect();  // the signal is gone: nothing happens
}

}  // namespace
