/*
 * Fills a table of libcurl's functions at run time and hands it out through SharedLibrary, which
 * calls Load as a friend. The table is of use only as a whole.
 */
#include "engine/net/Curl.h"

#include "engine/core/errors/Log.h"
#include "engine/platform/SharedLibrary.h"

const Curl* Curl::Get() {
    return SharedLibrary::Loaded<Curl>();
}

bool Curl::Load() {
    const SharedLibrary library("libcurl.so.4");
    // The chain stops at the first name that cannot be bound and leaves the later pointers unset,
    // so nothing may be called through them after a false result.
    const bool isWhole =
        library.Bind(easyInit, "curl_easy_init") && library.Bind(easySetOption, "curl_easy_setopt") &&
        library.Bind(easyGetInfo, "curl_easy_getinfo") && library.Bind(easyErrorText, "curl_easy_strerror") &&
        library.Bind(easyCleanup, "curl_easy_cleanup") && library.Bind(listAppend, "curl_slist_append") &&
        library.Bind(listFree, "curl_slist_free_all") && library.Bind(multiInit, "curl_multi_init") &&
        library.Bind(multiAdd, "curl_multi_add_handle") && library.Bind(multiRemove, "curl_multi_remove_handle") &&
        library.Bind(multiPerform, "curl_multi_perform") && library.Bind(multiReadInfo, "curl_multi_info_read") &&
        library.Bind(multiCleanup, "curl_multi_cleanup");
    if (!isWhole)
        Log::Warning("The game stays off line: {}", SharedLibrary::Problem());
    return isWhole;
}
