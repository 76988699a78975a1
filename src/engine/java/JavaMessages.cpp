/*
 * Takes messages that Java sends through a native method and hands them to nodes. Send runs on
 * whichever host thread calls it, so it only copies the strings into a mailbox guarded by a mutex.
 * Deliver empties the mailbox and looks up an active node for each message; nothing arrives
 * through a class until ListenTo has bound its method.
 */
#include "engine/java/JavaMessages.h"

#include "engine/core/errors/Failure.h"
#include "engine/core/errors/Log.h"
#include "engine/java/JavaVm.h"
#include "engine/scene/World.h"

#include <mutex>

namespace {

struct Message {
    std::string node;
    std::string name;
    std::string argument;
};

struct Mailbox {
    std::mutex mutex;
    std::vector<Message> messages;
};

// Never destroyed, since the host's threads run on while the program ends.
Mailbox& sMailbox = *new Mailbox;

void JNICALL Send(JNIEnv* java, jclass, jstring node, jstring name, jstring argument) {
    // Converted before locking, so the mutex is held only for the push.
    Message message{JavaVm::FromJava(*java, node), JavaVm::FromJava(*java, name), JavaVm::FromJava(*java, argument)};
    const std::scoped_lock lock(sMailbox.mutex);
    sMailbox.messages.push_back(std::move(message));
}

std::vector<Message> TakeMessages() {
    const std::scoped_lock lock(sMailbox.mutex);
    // Swapped out whole, so handlers run without the lock and may cause a new Send, which waits
    // for the next Deliver.
    return std::exchange(sMailbox.messages, {});
}

void DeliverOne(const Message& message) {
    const Ref<Node> node = World::FindActive(message.node);
    if (!node || !node->Send(message.name, message.argument))
        Log::Warning("Nothing answers the host's message \"{}\" to \"{}\"", message.name, message.node);
}

} // namespace

void JavaMessages::ListenTo(const std::string& className) {
    JNIEnv* const java = JavaVm::Environment();
    if (!java)
        return;
    const JavaVm::LocalScope scope(*java);
    char name[] = "send";
    char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&Send)};
    jclass owner = JavaVm::FindClass(*java, className);
    if (!owner || java->RegisterNatives(owner, &method, 1) != JNI_OK)
        Log::Error("The host cannot send messages through {}: {}", className, JavaVm::TakeException(*java));
}

void JavaMessages::Deliver() {
    // Guarded one by one, so a failing handler does not hold up the messages after it.
    for (const Message& message : TakeMessages())
        Guarded([&message] { DeliverOne(message); });
}
