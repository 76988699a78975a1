/*
 * Gives the calling thread its JNI environment, on a machine that is found or started once for the
 * whole process. The other functions take that environment, so Environment comes first and its
 * null must be caught by the caller. Text crosses in both directions as UTF-16 units, and a
 * pending Java exception is turned into plain text by the same conversion.
 */
#include "engine/java/JavaVm.h"

#include "engine/core/errors/Log.h"
#include "engine/platform/App.h"
#include "engine/text/Utf8.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// The machine causes and handles segmentation faults in its ordinary work, and never frees what it starts with.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:/jvm/\n";
}
#endif

namespace {

JavaVM* StartMachine() {
    // The options below only point into these strings, so the array must live until
    // JNI_CreateJavaVM has returned.
    std::string settings[] = {
        "-Djava.class.path=" + (App::ExecutableFolder() / "host.jar").string(),
        "-Xrs",   // the signals that end a program stay the game's
        "-Xss8m", // also limits the main thread's stack
        "-XX:+UseSerialGC",
        "-XX:-UsePerfData",
    };
    std::vector<JavaVMOption> options;
    for (std::string& setting : settings)
        options.push_back({setting.data()});
    // The closing JNI_TRUE lets a machine pass over -X options that it does not know instead of
    // refusing to start.
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_TRUE};

    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (const jint result = JNI_CreateJavaVM(&machine, &environment, &arguments); result != JNI_OK) {
        Log::Error("Java cannot be started (error {})", result);
        return nullptr;
    }
    // Its threads would otherwise run on while its library is being taken apart.
    static const std::unique_ptr<JavaVM, void (*)(JavaVM*)> stopAtExit(machine,
                                                                       [](JavaVM* own) { own->DestroyJavaVM(); });
    return machine;
}

JavaVM* FindOrStartMachine() {
    JavaVM* machine = nullptr;
    jsize count = 0;
    // The call also succeeds with no machine at all, so the count decides.
    return JNI_GetCreatedJavaVMs(&machine, 1, &count) == JNI_OK && count > 0 ? machine : StartMachine();
}

} // namespace

JNIEnv* JavaVm::Environment() {
    // Found or started once, even if several threads come here together. A failure is kept too:
    // later calls answer null without another try.
    static JavaVM* const machine = FindOrStartMachine();
    void* environment = nullptr;
    // An environment belongs to one thread, so it is asked for on each call. A thread new to Java
    // is attached as a daemon, for which DestroyJavaVM does not wait at exit.
    if (machine && machine->GetEnv(&environment, JNI_VERSION_1_6) == JNI_EDETACHED)
        machine->AttachCurrentThreadAsDaemon(&environment, nullptr);
    return static_cast<JNIEnv*>(environment);
}

jclass JavaVm::FindClass(JNIEnv& java, std::string name) {
    // JNI wants slashes: "java.lang.String" is looked up as "java/lang/String".
    std::ranges::replace(name, '.', '/');
    return java.FindClass(name.c_str());
}

std::string JavaVm::TakeException(JNIEnv& java) {
    jthrowable exception = java.ExceptionOccurred();
    // The exception is fetched before it is cleared, and cleared before the calls below, which JNI
    // forbids while one is pending.
    java.ExceptionClear();
    if (!exception)
        return "no reason was given";
    jmethodID toString = java.GetMethodID(java.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject description = toString ? java.CallObjectMethod(exception, toString) : nullptr;
    // toString is Java code and may throw as well; its result counts only if it did not.
    if (!java.ExceptionCheck())
        return FromJava(java, static_cast<jstring>(description));
    java.ExceptionClear();
    return "an exception that cannot describe itself";
}

jstring JavaVm::ToJava(JNIEnv& java, std::string_view text) {
    // No code point takes more units than it took bytes; one more gives the empty text an address.
    std::vector<jchar> units(text.size() + 1);
    // Grows by one or two with each code point: U+1F600 has four bytes in UTF-8 and becomes two
    // units. NewString takes this count, so no closing zero is needed.
    jsize count = 0;
    for (const char32_t codePoint : Utf8::Decode(text))
        U16_APPEND_UNSAFE(units, count, codePoint);
    return java.NewString(units.data(), count);
}

std::string JavaVm::FromJava(JNIEnv& java, jstring text) {
    const jsize count = text ? java.GetStringLength(text) : 0;
    if (count == 0)
        return "";
    std::vector<jchar> units(count);
    java.GetStringRegion(text, 0, count, units.data());
    std::string converted;
    // The macro itself moves the position on, by two units for a surrogate pair. Half a pair on
    // its own becomes U+FFFD.
    for (jsize position = 0; position < count;) {
        char32_t codePoint = 0;
        U16_NEXT_OR_FFFD(units, position, count, codePoint);
        converted += Utf8::Encode(codePoint);
    }
    return converted;
}
