/*
 * Keeps what a request asks and what came of it, while a Transfer does the work. Send starts the
 * transfer, which appends to mReply as PollAll moves it on and ends by calling Finish. The routine
 * from Send looks at mIsDone once a frame until then.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Strings.h"
#include "engine/core/errors/Failure.h"
#include "engine/net/Transfer.h"

namespace {

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Goes byte by byte: a space becomes "%20", and a two-byte "é" becomes "%C3%A9".
    for (const char letter : text) {
        if (kPlain.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return encoded;
}

} // namespace

WebRequest WebRequest::Get(std::string url) {
    return {std::move(url), std::nullopt, ""};
}

WebRequest WebRequest::PostForm(std::string url, const Fields& form) {
    std::string body;
    // Every pair adds at least its "=", so the body is empty only before the first. The fields a:
    // "1 2" and b: "&" give "a=1%202&b=%26".
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncoded(name), PercentEncoded(value));
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

WebRequest WebRequest::Post(std::string url, std::string body, const std::string& contentType) {
    // Built in the caller's place, as the class cannot be copied; a transfer keeps a reference to
    // its request, which must stay where it is.
    return {std::move(url), std::move(body), contentType};
}

WebRequest::WebRequest(std::string url, std::optional<std::string> body, const std::string& contentType)
    : mUrl(std::move(url)), mBody(std::move(body)) {
    // Asks whether there is a body, not whether it has bytes: an empty POST still gets its type.
    if (mBody)
        SetRequestHeader("Content-Type", contentType);
}

// Defined here because the header only declares Transfer, which the unique_ptr must know whole to
// delete.
WebRequest::~WebRequest() = default;

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if ((name + value).find_first_of("\r\n") != std::string::npos)
        throw Failure("A header of the request to {} holds a line break", mUrl);
    std::erase_if(mHeaders, [&name](const auto& header) { return ToLowerAscii(header.first) == ToLowerAscii(name); });
    mHeaders.emplace_back(name, value);
}

Routine WebRequest::Send() {
    // No coroutine itself, so this check and the start happen within the call. The transfer marks
    // a request under way, mIsDone one that has ended.
    if (mTransfer || mIsDone)
        throw Failure("The request to {} has been sent before", mUrl);
    mTransfer = Transfer::Start(*this);
    if (!mTransfer)
        Finish(0, "The HTTP library is missing or too old");
    return WaitUntilDone();
}

Routine WebRequest::WaitUntilDone() const {
    while (!mIsDone)
        co_await Wait::NextFrame();
}

void WebRequest::Finish(int status, std::string error) {
    const bool isGoodStatus = status / 100 == 2;
    mIsDone = true;
    mStatus = status;
    // The library's own error goes first, so a reply cut short after a status of 200 still fails.
    // A plain 404 becomes "HTTP status 404".
    mError = error.empty() && !isGoodStatus ? fmt::format("HTTP status {}", status) : std::move(error);
    // Comes last, as the transfer destroyed here may be the one whose End is calling.
    mTransfer.reset();
}

bool WebRequest::IsAnyUnderWay() {
    // Each transfer holds one share of the common multi handle, so its shares count the transfers.
    return Transfer::Count() > 0;
}

void WebRequest::PollAll() {
    Transfer::PollAll();
}
