#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/crypto/CryptUtils.h"

#include <future>

namespace GameFramework {

// One digest that is worked out in the background. It hands the result over on the main thread and removes its node.
class CryptUtils::MD5Thread : public Behaviour {
public:
    MD5Thread(Bytes data, DigestHandler handler) : onFinished(std::move(handler)), bytes(std::move(data)) {}

    void OnFirstFrame() override;
    void Tick() override;

private:
    DigestHandler onFinished;
    // Until the worker takes them; the two threads share nothing but the result.
    Bytes bytes;
    // Its destructor waits for the worker, which therefore never outlives the engine.
    std::future<std::string> thread;
};

} // namespace GameFramework
