#include "engine/net/Curl.h"

#include "engine/core/errors/Log.h"

#include <dlfcn.h>

const Curl* Curl::Get() {
    static Curl curl;
    static const bool isLoaded = curl.Load();
    return isLoaded ? &curl : nullptr;
}

bool Curl::Load() {
    // It is never unloaded: a name look-up that was given up may still be running in it.
    void* const library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        Log::Warning("The game stays off line: {}", dlerror());
        return false;
    }
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    const bool isWhole = find(easyInit, "curl_easy_init") && find(easySetOption, "curl_easy_setopt") &&
                         find(easyGetInfo, "curl_easy_getinfo") && find(easyErrorText, "curl_easy_strerror") &&
                         find(easyCleanup, "curl_easy_cleanup") && find(listAppend, "curl_slist_append") &&
                         find(listFree, "curl_slist_free_all") && find(multiInit, "curl_multi_init") &&
                         find(multiAdd, "curl_multi_add_handle") && find(multiRemove, "curl_multi_remove_handle") &&
                         find(multiPerform, "curl_multi_perform") && find(multiReadInfo, "curl_multi_info_read") &&
                         find(multiCleanup, "curl_multi_cleanup");
    if (!isWhole)
        Log::Warning("The game stays off line: {}", dlerror());
    return isWhole;
}
