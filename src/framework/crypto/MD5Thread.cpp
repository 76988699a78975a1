#include "framework/crypto/MD5Thread.h"

#include "engine/scene/Node.h"

namespace GameFramework {

void CryptUtils::MD5Thread::OnFirstFrame() {
    thread = std::async(std::launch::async, [data = std::move(bytes)] { return Md5(data); });
}

void CryptUtils::MD5Thread::Tick() {
    if (thread.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // First, so that a failure of the worker or the handler is not repeated in every frame.
    GetNode().DestroyNow();
    onFinished(thread.get());
}

} // namespace GameFramework
