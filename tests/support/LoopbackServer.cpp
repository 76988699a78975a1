/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers from a table that the test
 * fills. Each request is noted under its path before its reply is chosen, and paths without an
 * entry get 404. The test's thread and the server's threads share both tables, so the mutex guards
 * every access to them. The constructor returns once the server is running, and the destructor
 * frees stalled replies before it stops and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <csignal>
#include <future>

namespace {

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kDaySeconds = 86'400;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* const name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name and the certificate is signed with its own key, so no
    // known authority vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a day ago until a day ahead, which leaves room for a clock that is somewhat off.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::Site {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::string address;
    std::promise<void> closing;
    // Shared, so that several stalled replies can wait for the same end.
    std::shared_future<void> closed = closing.get_future();

    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, std::vector<Request>> requests;

    void Serve(const httplib::Request& request, httplib::Response& response);
};

void LoopbackServer::Site::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    requests[request.path].push_back({request.method, {request.headers.begin(), request.headers.end()}, request.body});
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    response.status = reply.status;
    if (!reply.location.empty())
        response.set_header("Location", reply.location);
    if (reply.delivery == Delivery::Whole) {
        response.set_content(reply.body, "application/octet-stream");
        return;
    }
    // Runs after Serve has returned and let go of the mutex, so it holds its own copy of the
    // reply, which Answer may meanwhile replace. The headers promise the whole size: of 10 bytes,
    // 5 are sent, and returning false then drops the connection.
    const auto sendHalf = [this, reply](std::size_t, std::size_t length, httplib::DataSink& sink) {
        sink.write(reply.body.data(), length / 2);
        if (reply.delivery == Delivery::Stalled)
            closed.wait();
        return false;
    };
    response.set_content_provider(reply.body.size(), "application/octet-stream", sendHalf);
}

LoopbackServer::LoopbackServer(Security security) : mSite(std::make_unique<Site>()) {
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The game may hang up in the middle of a reply.
    std::signal(SIGPIPE, SIG_IGN);

    const bool isPlain = security == Security::None;
    mSite->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *mSite->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        mSite->Serve(request, response);
    };
    // One request for each connection, so no idle connection keeps a server thread occupied.
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("There is no free port on the loopback interface");
    mSite->address = (isPlain ? "http://127.0.0.1:" : "https://127.0.0.1:") + std::to_string(port);
    // The reference stays valid because the destructor joins this thread before the site is
    // destroyed.
    mSite->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not yet running would miss being stopped.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Must come first: a stalled reply blocks a server thread until this is set, and the join
    // below would wait for it forever.
    mSite->closing.set_value();
    mSite->server->stop();
    mSite->thread.join();
}

std::string LoopbackServer::Address() const {
    return mSite->address;
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
    const std::scoped_lock lock(mSite->mutex);
    mSite->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::RequestsTo(const std::string& path) const {
    const std::scoped_lock lock(mSite->mutex);
    // Answers a copy, which later requests do not change; a path that was never asked for gives an
    // empty list.
    return mSite->requests[path];
}
