/*
 * Checks how InParallel spreads numbered pieces over threads: that each runs once, when they must
 * stay on the caller's thread, and what happens with exceptions, nesting and several callers. The
 * pieces count their runs in atomics or note their thread ids in a set, and the tests read these
 * after the call has returned, which relies on InParallel waiting for its pieces.
 */
#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(InParallel, RunsEveryPieceOnceAndOnSeveralThreads) {
    for (const int count : {0, 1, 2, 1000}) {
        std::vector<std::atomic<int>> runs(count);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        InParallel(count, [&](int piece) {
            ++runs[piece];
            // Long enough that the others take some of the pieces.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (const std::atomic<int>& run : runs)
            EXPECT_EQ(run, 1) << count;
        // With 0, 1 or 2 pieces one thread may rightly do all the work; 1000 pieces would keep a
        // single thread asleep for at least 20 ms, time enough for others to join in.
        if (count == 1000 && std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(threads.size(), 1U);
        }
    }
}

TEST(InParallel, FewerPiecesThanAskedForToShareStayOnTheCallingThread) {
    std::set<std::thread::id> threads;
    InParallel(
        3, [&](int) { threads.insert(std::this_thread::get_id()); }, 4);
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
}

TEST(InParallel, WhileAskedToBeAloneEveryPieceStaysOnTheCallingThreadAndOthersStillShare) {
    const auto threadsOf = [](int count) {
        std::mutex mutex;
        std::set<std::thread::id> threads;
        InParallel(count, [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        return threads;
    };
    {
        const InParallelAlone alone;
        // Two guards live at once, so being alone must also hold while they are nested.
        const InParallelAlone nested;
        EXPECT_EQ(threadsOf(1000), std::set{std::this_thread::get_id()});
        std::set<std::thread::id> elsewhere;
        // The guards bind only the thread that made them. The join comes before elsewhere is read.
        std::thread([&] { elsewhere = threadsOf(1000); }).join();
        if (std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(elsewhere.size(), 1U) << "another thread shares its pieces out";
        }
    }
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threadsOf(1000).size(), 1U) << "once it has gone";
    }
}

TEST(InParallel, WhatAPieceThrowsComesBackAndTheNextRunIsWhole) {
    std::atomic<int> runs = 0;
    EXPECT_THROW(InParallel(100,
                            [&](int piece) {
                                ++runs;
                                if (piece == 50)
                                    throw std::runtime_error("broken");
                            }),
                 std::runtime_error);
    // Piece 50 counts itself before it throws, and the other 99 still run, so the total stays 100.
    EXPECT_EQ(runs, 100);

    runs = 0;
    InParallel(100, [&](int) { ++runs; });
    EXPECT_EQ(runs, 100);
}

TEST(InParallel, APieceMayRunPiecesOfItsOwn) {
    std::atomic<int> runs = 0;
    InParallel(8, [&](int) { InParallel(8, [&](int) { ++runs; }); });
    EXPECT_EQ(runs, 64);
}

TEST(InParallel, TwoThreadsMayAskAtOnce) {
    std::atomic<int> runs = 0;
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < 4; ++caller)
        callers.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                InParallel(16, [&](int) { ++runs; });
        });
    // Destroying the jthreads joins them, so the count is final when it is read.
    callers.clear();
    EXPECT_EQ(runs, 4 * 50 * 16);
}

} // namespace
