#pragma once

#include "engine/core/timing/Routine.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Transfer;

// One HTTP or HTTPS request, which runs beside the frames and is given up when this object ends.
//
//     WebRequest request = WebRequest::Get(url);
//     co_await request.Send();
//     if (request.HasSucceeded())
//         Use(request.Reply());
class WebRequest {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // A reply that is slower or longer than this is an error.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    std::size_t maxReplyBytes = 1 << 20;

    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const Fields& form);
    static WebRequest Post(std::string url, std::string body, const std::string& contentType);

    WebRequest(const WebRequest&) = delete;
    ~WebRequest();

    // Replaces a field of that name. A line break in either is a Failure, since it would smuggle in another field.
    // A request with any field besides "Content-Type" follows no redirect, so that a key reaches no other host.
    void SetRequestHeader(const std::string& name, const std::string& value);

    // Starts at once. The routine only waits for the end, and must not outlive the request.
    Routine Send();

    bool IsDone() const { return mIsDone; }
    // The whole reply has come, with a status of 200 to 299.
    bool HasSucceeded() const { return mIsDone && mError.empty(); }
    const std::string& Error() const { return mError; }
    // 0 when no server answered.
    int Status() const { return mStatus; }
    const std::string& Reply() const { return mReply; }
    // Without the copy, for a long one.
    std::string TakeReply() { return std::move(mReply); }

    static bool IsAnyUnderWay();
    // The engine's own call: moves every request on as far as it can without waiting.
    static void PollAll();

private:
    friend class Transfer;

    WebRequest(std::string url, std::optional<std::string> body, const std::string& contentType);

    Routine WaitUntilDone() const;
    void Finish(int status, std::string error);

    std::string mUrl;
    // None for a GET.
    std::optional<std::string> mBody;
    Fields mHeaders;

    std::unique_ptr<Transfer> mTransfer;
    bool mIsDone = false;
    int mStatus = 0;
    std::string mError;
    std::string mReply;
};
