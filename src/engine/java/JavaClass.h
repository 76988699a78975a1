#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// A class of the Java host, whose static methods the main thread calls by name. The arguments' types choose among
// overloads. A class or method that is missing, or a method that throws, is a logged error and a neutral answer.
//
//     JavaClass("com.example.Shop").Call("Buy", {"seeds", 3});
class JavaClass {
public:
    // boolean, int, long and String, which may be null.
    using Value = std::variant<bool, std::int32_t, std::int64_t, std::optional<std::string>>;
    using Arguments = std::vector<Value>;

    // Bound to nothing.
    JavaClass() = default;
    explicit JavaClass(std::string name);

    // A method without a result. Answers whether it ran to its end.
    bool Call(const char* method, const Arguments& arguments = {}) const;
    // False when the call fails.
    bool AskBool(const char* method, const Arguments& arguments = {}) const;
    // Empty when the call fails or answers null.
    std::string AskText(const char* method, const Arguments& arguments = {}) const;

private:
    template <class Invoke>
    bool Run(const char* method, const Arguments& arguments, std::string_view resultType, Invoke invoke) const;

    std::string mName;
    // JNI's global reference to the class.
    std::shared_ptr<void> mClass;
};
