#pragma once

#include "engine/net/Curl.h"

#include <memory>

class WebRequest;

// libcurl's side of a request that is under way. All transfers share one multi handle, which lives as long as any does.
class Transfer {
public:
    // Null when the library cannot make the request, or cannot make it safely.
    static std::unique_ptr<Transfer> Start(WebRequest& request);
    static void PollAll();
    static long Count() { return sMulti.use_count(); }

    Transfer(const Transfer&) = delete;
    ~Transfer();

private:
    Transfer(const Curl& curl, WebRequest& request);

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    template <class Value>
    bool Set(CURLoption option, Value value) {
        return mCurl.easySetOption(mEasy, option, value) == CURLE_OK;
    }
    bool SetLimits();
    void PreferCertificateFolder();
    bool SetMessage();
    void End(CURLcode result);

    static inline std::weak_ptr<CURLM> sMulti;

    const Curl& mCurl;
    WebRequest& mRequest;
    CURL* mEasy;
    std::shared_ptr<CURLM> mMulti;
    curl_slist* mHeaders = nullptr;
};
