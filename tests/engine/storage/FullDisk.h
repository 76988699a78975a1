#pragma once

#include <sys/resource.h>

#include <csignal>

// While this lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t kRoomLeft = 8;
        getrlimit(RLIMIT_FSIZE, &mLimit);
        const rlimit tight{kRoomLeft, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    void (*mHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit mLimit{};
};
