#include "engine/core/Parallel.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// More would wait on memory rather than work.
constexpr unsigned kMostHelpers = 7;

thread_local bool tIsInPiece = false;
thread_local int tAloneCount = 0;

// Threads that wait for a run and share out its pieces with the caller. They are never stopped: the program's end
// takes them, so that no helper can outlive what it waits on.
class Helpers {
public:
    Helpers() {
        const unsigned count = std::min(kMostHelpers, std::max(1U, std::thread::hardware_concurrency()) - 1);
        // The system may give fewer threads than asked for; those there are do the work.
        try {
            for (unsigned i = 0; i < count; ++i)
                mThreads.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
        }
    }

    // Threads are not copied into a child process, so there the pieces run one after another.
    bool AreHere() const { return getpid() == mProcess; }

    void Run(int count, const std::function<void(int)>& work) {
        const std::scoped_lock oneRun(mRunning);
        {
            const std::scoped_lock lock(mMutex);
            mWork = &work;
            mCount = count;
            mNext = 0;
            mBusy = static_cast<int>(mThreads.size());
            mProblem = nullptr;
            ++mRun;
        }
        mWake.notify_all();
        TakePieces();
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [this] { return mBusy == 0; });
        mWork = nullptr;
        if (mProblem)
            std::rethrow_exception(mProblem);
    }

private:
    [[noreturn]] void Serve() {
        std::uint64_t runsSeen = 0;
        std::unique_lock lock(mMutex);
        while (true) {
            mWake.wait(lock, [&] { return mRun != runsSeen; });
            runsSeen = mRun;
            lock.unlock();
            TakePieces();
            lock.lock();
            if (--mBusy == 0)
                mDone.notify_one();
        }
    }

    void TakePieces() {
        tIsInPiece = true;
        for (int piece = mNext++; piece < mCount; piece = mNext++) {
            try {
                (*mWork)(piece);
            } catch (...) {
                const std::scoped_lock lock(mMutex);
                if (!mProblem)
                    mProblem = std::current_exception();
            }
        }
        tIsInPiece = false;
    }

    const pid_t mProcess = getpid();
    std::vector<std::thread> mThreads;
    std::mutex mRunning;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mDone;
    std::uint64_t mRun = 0;
    const std::function<void(int)>* mWork = nullptr;
    int mCount = 0;
    std::atomic<int> mNext = 0;
    int mBusy = 0;
    std::exception_ptr mProblem;
};

} // namespace

void InParallel(int count, const std::function<void(int piece)>& work, int fewestToShare) {
    const auto oneAfterAnother = [&] {
        for (int piece = 0; piece < count; ++piece)
            work(piece);
    };
    if (count < std::max(2, fewestToShare) || tIsInPiece || tAloneCount > 0)
        return oneAfterAnother();
    static Helpers& helpers = *new Helpers;
    if (!helpers.AreHere())
        return oneAfterAnother();
    helpers.Run(count, work);
}

InParallelAlone::InParallelAlone() {
    ++tAloneCount;
}

InParallelAlone::~InParallelAlone() {
    --tAloneCount;
}
