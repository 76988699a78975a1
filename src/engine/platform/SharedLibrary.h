#pragma once

#include <string>

// A library that is loaded while the game runs rather than linked, so that a start does not pay for it. It is never
// unloaded: what it started may still be running in it.
class SharedLibrary {
public:
    // One that cannot be loaded binds nothing.
    explicit SharedLibrary(const char* file);

    // Answers whether the library has that call; a function pointer of the call's own type is bound to it.
    template <class Function>
    bool Bind(Function& function, const char* name) const {
        function = reinterpret_cast<Function>(Find(name));
        return function != nullptr;
    }

    // Why the last load or bind failed.
    static std::string Problem();

    // A table of a library's calls, whose private Load binds them all and answers whether it could. The first call
    // loads it; null when it could not be loaded.
    template <class Calls>
    static const Calls* Loaded() {
        static Calls calls;
        static const bool isLoaded = calls.Load();
        return isLoaded ? &calls : nullptr;
    }

private:
    void* Find(const char* name) const;

    void* mHandle;
};
