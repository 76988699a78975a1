/*
 * Sends real requests to a server on the same machine and checks the status, reply and error that
 * come back, or what the server received. A test first sets the answer for a path, then Complete
 * runs frames until the request is done, and only then are the results read. The last test instead
 * drops a request halfway, to show that its owner's end also ends the transfer.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/errors/Failure.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <thread>

using namespace std::chrono_literals;
using namespace testing;
using Delivery = LoopbackServer::Delivery;

class WebRequestTest : public EngineTest {
protected:
    void Complete(WebRequest& request) {
        const Routine waiting = request.Send();
        while (!request.IsDone()) {
            RunFrames();
            // The transfer needs real time to pass, so the loop pauses briefly instead of spinning
            // through frames.
            std::this_thread::sleep_for(1ms);
        }
        // This holds only if no other request is running, so Complete suits one request at a time.
        EXPECT_FALSE(WebRequest::IsAnyUnderWay());
    }

    LoopbackServer mServer;
};

TEST_F(WebRequestTest, GetFollowsARedirectToTheReply) {
    mServer.Answer("/old", {.status = 302, .location = "/new"});
    mServer.Answer("/new", {"hello"});
    WebRequest request = WebRequest::Get(mServer.Address() + "/old");
    Complete(request);
    EXPECT_TRUE(request.HasSucceeded()) << request.Error();
    // The status is that of the final reply, not the 302 on the way to it.
    EXPECT_EQ(request.Status(), 200);
    EXPECT_EQ(request.Reply(), "hello");
}

TEST_F(WebRequestTest, PostsCarryTheirBodyAndHeaders) {
    WebRequest form = WebRequest::PostForm(mServer.Address() + "/form", {{"a b", "1&2=3"}, {"name", "é"}});
    Complete(form);
    // A space becomes %20 rather than a plus, and é becomes its two UTF-8 bytes. The & and =
    // inside a value are escaped, as they would otherwise split it into further fields.
    EXPECT_EQ(mServer.RequestsTo("/form").at(0).body, "a%20b=1%262%3D3&name=%C3%A9");

    WebRequest raw = WebRequest::Post(mServer.Address() + "/raw", "{}", "text/plain");
    // Header names match regardless of case, so this replaces the text/plain given to Post instead
    // of adding a second content type.
    raw.SetRequestHeader("content-type", "application/json");
    raw.SetRequestHeader("X-Key", "secret");
    // A line break in a value would start a header of its own. The refusal leaves the request
    // usable, as it is sent afterwards.
    EXPECT_THROW(raw.SetRequestHeader("X-Name", "a\r\nX-Key: other"), Failure);
    Complete(raw);
    const LoopbackServer::Request seen = mServer.RequestsTo("/raw").at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "{}");
    EXPECT_THAT(seen.headers, IsSupersetOf({Pair("content-type", "application/json"), Pair("X-Key", "secret")}));
    EXPECT_THAT(seen.headers, Not(Contains(Pair(_, "text/plain"))));
}

TEST_F(WebRequestTest, BadRepliesAreErrors) {
    // The long body has 2 << 20 = 2,097,152 bytes, which is over the limit. The path "/bad"
    // redirects to itself without end, and a redirect to another scheme is refused like a direct
    // request would be.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{.body = "oops", .status = 500}, "status 500"},
        {{.body = "half of this", .delivery = Delivery::CutOff}, "partial"},
        {{.body = std::string(2 << 20, 'x')}, "too long"},
        {{.status = 302, .location = "/bad"}, "redirects"},
        {{.status = 302, .location = "file:///etc/passwd"}, "Unsupported protocol"},
        {{.status = 302, .location = "ftp://127.0.0.1/"}, "Unsupported protocol"},
    };
    for (const auto& [reply, error] : cases) {
        mServer.Answer("/bad", reply);
        WebRequest request = WebRequest::Get(mServer.Address() + "/bad");
        Complete(request);
        EXPECT_FALSE(request.HasSucceeded());
        EXPECT_THAT(request.Error(), HasSubstr(error));
        // Part of a body may remain after an error, but never more than the limit.
        EXPECT_LE(request.Reply().size(), request.maxReplyBytes);
    }
}

TEST_F(WebRequestTest, ReadsNoFiles) {
    WebRequest request = WebRequest::Get("file:///etc/passwd");
    Complete(request);
    EXPECT_FALSE(request.HasSucceeded());
    EXPECT_EQ(request.Reply(), "");
}

TEST_F(WebRequestTest, RefusesACertificateThatNobodyVouchesFor) {
    LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    WebRequest request = WebRequest::Get(impostor.Address() + "/");
    Complete(request);
    EXPECT_THAT(request.Error(), HasSubstr("certificate"));
    // The connection fails before the request is sent, so the server has seen none.
    EXPECT_THAT(impostor.RequestsTo("/"), IsEmpty());
}

TEST_F(WebRequestTest, AStalledRequestTimesOutOrEndsWithItsOwner) {
    mServer.Answer("/slow", {.body = "half of this", .delivery = Delivery::Stalled});
    {
        // Leaving the block destroys the request and its routine while the reply still hangs,
        // which must take it off the count of those under way.
        WebRequest abandoned = WebRequest::Get(mServer.Address() + "/slow");
        const Routine waiting = abandoned.Send();
        RunFrames(10);
        EXPECT_TRUE(WebRequest::IsAnyUnderWay());
    }
    EXPECT_FALSE(WebRequest::IsAnyUnderWay());

    WebRequest request = WebRequest::Get(mServer.Address() + "/slow");
    // The reply never completes, so this limit is what ends the loop in Complete.
    request.timeLimit = 50ms;
    Complete(request);
    EXPECT_THAT(request.Error(), HasSubstr("Timeout"));
}
