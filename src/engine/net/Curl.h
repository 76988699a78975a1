#pragma once

#include <curl/curl.h>

// The calls of libcurl that the engine uses. The library pulls in some thirty others, so it is not linked but loaded
// by the first request, and a game that stays off line never pays for it.
class Curl {
public:
    // Null, with a warning the first time, when the library cannot be loaded.
    static const Curl* Get();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyErrorText;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) listAppend;
    decltype(&curl_slist_free_all) listFree;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiReadInfo;
    decltype(&curl_multi_cleanup) multiCleanup;

private:
    friend class SharedLibrary;

    bool Load();
};
