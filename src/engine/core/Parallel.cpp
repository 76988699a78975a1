#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// More would wait on memory rather than work.
constexpr unsigned kMostHelpers = 7;

thread_local bool tIsInPiece = false;

// Threads that wait for a run and share out its pieces with the caller. They live until the program ends.
class Helpers {
public:
    Helpers() {
        const unsigned count = std::min(kMostHelpers, std::max(1U, std::thread::hardware_concurrency()) - 1);
        for (unsigned i = 0; i < count; ++i)
            mThreads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~Helpers() {
        {
            const std::scoped_lock lock(mMutex);
            for (std::jthread& thread : mThreads)
                thread.request_stop();
        }
        mWake.notify_all();
    }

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
    void Serve(const std::stop_token& stop) {
        std::uint64_t runsSeen = 0;
        std::unique_lock lock(mMutex);
        while (true) {
            mWake.wait(lock, [&] { return stop.stop_requested() || mRun != runsSeen; });
            if (stop.stop_requested())
                return;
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

    std::vector<std::jthread> mThreads;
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

void InParallel(int count, const std::function<void(int piece)>& work) {
    if (count <= 1 || tIsInPiece) {
        for (int piece = 0; piece < count; ++piece)
            work(piece);
        return;
    }
    static Helpers helpers;
    helpers.Run(count, work);
}
