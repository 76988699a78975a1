/*
 * Calls static Java methods by name through JNI. The constructor looks the class up once and keeps
 * a global reference to it. Each call then goes through Run, which derives the signature from the
 * arguments, finds the method, converts the values and hands them to the caller's lambda. JNI
 * leaves a failure behind as a pending exception, so Run looks for one before and after the call.
 */
#include "engine/java/JavaClass.h"

#include "engine/core/errors/Log.h"
#include "engine/java/JavaVm.h"

namespace {

constexpr std::string_view kTextType = "Ljava/lang/String;";

std::string Signature(const JavaClass::Arguments& arguments, std::string_view resultType) {
    // In the order of Value's alternatives, since index() picks the entry. The arguments {"seeds",
    // 3} with the result V give (Ljava/lang/String;I)V.
    constexpr std::string_view kTypes[] = {"Z", "I", "J", kTextType};
    static_assert(std::size(kTypes) == std::variant_size_v<JavaClass::Value>);
    std::string types;
    for (const JavaClass::Value& argument : arguments)
        types += kTypes[argument.index()];
    return fmt::format("({}){}", types, resultType);
}

struct ToJavaValue {
    JNIEnv& java;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(const std::optional<std::string>& text) const {
        // JNI forbids making a string while an exception is pending, as after a failed method
        // lookup, so null stands in and Run then skips the call.
        return {.l = text && !java.ExceptionCheck() ? JavaVm::ToJava(java, *text) : nullptr};
    }
};

// Runs when the last copy of a JavaClass lets go, as copies share one global reference.
void Release(void* reference) {
    JavaVm::Environment()->DeleteGlobalRef(static_cast<jobject>(reference));
}

} // namespace

JavaClass::JavaClass(std::string name) : mName(std::move(name)) {
    JNIEnv* const java = JavaVm::Environment();
    if (!java)
        return;
    const JavaVm::LocalScope scope(*java);
    // The found reference is local and lasts no longer than the scope; the global one keeps the
    // class usable in later calls.
    if (jclass found = JavaVm::FindClass(*java, mName))
        mClass.reset(java->NewGlobalRef(found), Release);
    else
        Log::Error("The host's class {} cannot be loaded: {}", mName, JavaVm::TakeException(*java));
}

template <class Invoke>
bool JavaClass::Run(const char* method, const Arguments& arguments, std::string_view resultType, Invoke invoke) const {
    if (!mClass) {
        Log::Error("The host's {}.{} failed: the class is missing", mName, method);
        return false;
    }
    JNIEnv& java = *JavaVm::Environment();
    const JavaVm::LocalScope scope(java);
    const auto owner = static_cast<jclass>(mClass.get());
    jmethodID id = java.GetStaticMethodID(owner, method, Signature(arguments, resultType).c_str());
    std::vector<jvalue> values;
    for (const Value& argument : arguments)
        values.push_back(std::visit(ToJavaValue{java}, argument));

    // Catches a failed lookup, whose id is null, as well as a failed argument.
    if (!java.ExceptionCheck())
        invoke(java, owner, id, values.data());
    if (!java.ExceptionCheck())
        return true;
    Log::Error("The host's {}.{} failed: {}", mName, method, JavaVm::TakeException(java));
    return false;
}

bool JavaClass::Call(const char* method, const Arguments& arguments) const {
    return Run(method, arguments, "V", [](JNIEnv& java, auto... call) { java.CallStaticVoidMethodA(call...); });
}

bool JavaClass::AskBool(const char* method, const Arguments& arguments) const {
    bool answer = false;
    const auto ask = [&answer](JNIEnv& java, auto... call) { answer = java.CallStaticBooleanMethodA(call...); };
    // Run's result comes first, because the value that JNI returns from a method that threw means
    // nothing.
    return Run(method, arguments, "Z", ask) && answer;
}

std::string JavaClass::AskText(const char* method, const Arguments& arguments) const {
    std::string answer;
    Run(method, arguments, kTextType, [&answer](JNIEnv& java, auto... call) {
        jobject text = java.CallStaticObjectMethodA(call...);
        if (!java.ExceptionCheck())
            answer = JavaVm::FromJava(java, static_cast<jstring>(text));
    });
    return answer;
}
