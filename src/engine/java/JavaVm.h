#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// The Java virtual machine of this process, and the ways of JNI that the rest of this folder shares.
namespace JavaVm {

// The calling thread's way into Java. Where no host has started the machine, as on a desktop, the first call starts one
// on the classes of "host.jar" beside the program. Null, with an error the first time, when that fails.
JNIEnv* Environment();

// Null, with Java's exception pending, when there is no class of that dotted name.
jclass FindClass(JNIEnv& java, std::string name);
// Clears the pending exception and answers its description.
std::string TakeException(JNIEnv& java);

// Texts travel as UTF-16: JNI's own "UTF-8" is another encoding for all that lies outside the basic plane.
jstring ToJava(JNIEnv& java, std::string_view text);
// Null reads as the empty text.
std::string FromJava(JNIEnv& java, jstring text);

// Frees the local references that are made while it lives. The main thread never returns to Java, which would.
class LocalScope {
public:
    explicit LocalScope(JNIEnv& java) : mJava(java), mIsOpen(java.PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalScope(const LocalScope&) = delete;
    ~LocalScope() {
        if (mIsOpen)
            mJava.PopLocalFrame(nullptr);
    }

private:
    static constexpr int kCapacity = 16;

    JNIEnv& mJava;
    bool mIsOpen;
};

} // namespace JavaVm
