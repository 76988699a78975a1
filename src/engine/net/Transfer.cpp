#include "engine/net/Transfer.h"

#include "engine/net/WebRequest.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr long kMaxRedirects = 5;

// Such a header may hold a key, and the library would hand it to whichever host a redirect names.
bool HasOwnHeader(const WebRequest::Fields& headers) {
    return std::ranges::any_of(headers, [](const auto& header) { return header.first != "Content-Type"; });
}

} // namespace

std::unique_ptr<Transfer> Transfer::Start(WebRequest& request) {
    const Curl* const curl = Curl::Get();
    if (!curl)
        return nullptr;
    std::unique_ptr<Transfer> transfer(new Transfer(*curl, request));
    transfer->PreferCertificateFolder();
    const bool hasStarted = transfer->SetLimits() && transfer->SetMessage() &&
                            curl->multiAdd(transfer->mMulti.get(), transfer->mEasy) == CURLM_OK;
    return hasStarted ? std::move(transfer) : nullptr;
}

// The first easy handle also initialises the library, so it is made before the multi handle.
Transfer::Transfer(const Curl& curl, WebRequest& request)
    : mCurl(curl), mRequest(request), mEasy(curl.easyInit()), mMulti(sMulti.lock()) {
    if (!mMulti)
        sMulti = mMulti = std::shared_ptr<CURLM>(curl.multiInit(), curl.multiCleanup);
}

Transfer::~Transfer() {
    mCurl.multiRemove(mMulti.get(), mEasy);
    mCurl.easyCleanup(mEasy);
    mCurl.listFree(mHeaders);
}

bool Transfer::SetLimits() {
    // What was asked for in secret is never sent on in the clear.
    const char* const protocols = mRequest.mUrl.starts_with("https:") ? "https" : "http,https";
    // Without it, giving up a request would hold the frame until its name look-up has ended.
    const bool leavesLookUps = Set(CURLOPT_QUICK_EXIT, 1L);
    const long followsRedirects = HasOwnHeader(mRequest.mHeaders) ? 0 : 1;
    return leavesLookUps && Set(CURLOPT_PROTOCOLS_STR, protocols) && Set(CURLOPT_REDIR_PROTOCOLS_STR, protocols) &&
           Set(CURLOPT_FOLLOWLOCATION, followsRedirects) && Set(CURLOPT_MAXREDIRS, kMaxRedirects) &&
           Set(CURLOPT_NOSIGNAL, 1L) && Set(CURLOPT_SSL_VERIFYPEER, 1L) && Set(CURLOPT_SSL_VERIFYHOST, 2L) &&
           Set(CURLOPT_TIMEOUT_MS, static_cast<long>(mRequest.timeLimit.count()));
}

// The system's bundle of trusted certificates would be parsed whole, in the middle of a frame. From its folder of them
// only the one that is needed is read.
void Transfer::PreferCertificateFolder() {
    const char* folder = nullptr;
    mCurl.easyGetInfo(mEasy, CURLINFO_CAPATH, &folder);
    if (folder)
        Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

bool Transfer::SetMessage() {
    for (const auto& [name, value] : mRequest.mHeaders)
        mHeaders = mCurl.listAppend(mHeaders, fmt::format("{}: {}", name, value).c_str());
    if (const std::optional<std::string>& body = mRequest.mBody) {
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        Set(CURLOPT_POSTFIELDS, body->data());
    }
    return Set(CURLOPT_URL, mRequest.mUrl.c_str()) && Set(CURLOPT_HTTPHEADER, mHeaders) && Set(CURLOPT_PRIVATE, this) &&
           Set(CURLOPT_WRITEDATA, this) && Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
}

// Taking less than was offered ends the transfer with a write error.
std::size_t Transfer::Receive(const char* bytes, std::size_t, std::size_t count, void* transfer) {
    WebRequest& request = static_cast<Transfer*>(transfer)->mRequest;
    if (request.mReply.size() + count > request.maxReplyBytes)
        return 0;
    request.mReply.append(bytes, count);
    return count;
}

void Transfer::PollAll() {
    const std::shared_ptr<CURLM> multi = sMulti.lock();
    if (!multi)
        return;
    const Curl& curl = *Curl::Get();
    int remaining = 0;
    curl.multiPerform(multi.get(), &remaining);
    while (const CURLMsg* const message = curl.multiReadInfo(multi.get(), &remaining)) {
        char* transfer = nullptr;
        curl.easyGetInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            reinterpret_cast<Transfer*>(transfer)->End(message->data.result);
    }
}

// The request destroys this transfer as it finishes.
void Transfer::End(CURLcode result) {
    long status = 0;
    mCurl.easyGetInfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (result != CURLE_OK)
        error = result == CURLE_WRITE_ERROR ? "The reply is too long" : mCurl.easyErrorText(result);
    mRequest.Finish(static_cast<int>(status), std::move(error));
}
