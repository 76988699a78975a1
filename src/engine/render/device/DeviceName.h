#pragma once

#include <utility>

// Owns one object on the graphics device. It reads as empty once that device is gone, so whatever holds it may
// outlive the window, and may go on to be used with another.
class DeviceName {
public:
    using Deleter = void (*)(unsigned);

    DeviceName() = default;
    DeviceName(unsigned name, Deleter deleter) : mName(name), mDevice(sLivingDevice), mDeleter(deleter) {}
    DeviceName(DeviceName&& other) noexcept { Swap(other); }
    DeviceName& operator=(DeviceName other) noexcept {
        Swap(other);
        return *this;
    }
    ~DeviceName() {
        if (*this)
            mDeleter(mName);
    }

    explicit operator bool() const { return mName != 0 && mDevice == sLivingDevice; }
    unsigned Get() const { return mName; }

    // A device has come or gone: all names given so far mean nothing.
    static void ForgetAll() { ++sLivingDevice; }

private:
    void Swap(DeviceName& other) {
        std::swap(mName, other.mName);
        std::swap(mDevice, other.mDevice);
        std::swap(mDeleter, other.mDeleter);
    }

    static inline unsigned sLivingDevice = 0;

    unsigned mName = 0;
    unsigned mDevice = 0;
    Deleter mDeleter = nullptr;
};
