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

private:
    void* Find(const char* name) const;

    void* mHandle;
};
