#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// A web server on this machine, which gives the answers that a test sets and keeps what it was asked.
class LoopbackServer {
public:
    enum class Security { None, SelfSigned };
    // A reply may also stop halfway: the server then hangs up, or stays silent for as long as it lives.
    enum class Delivery { Whole, CutOff, Stalled };

    struct Reply {
        std::string body;
        int status = 200;
        Delivery delivery = Delivery::Whole;
        std::string location;
    };

    struct Request {
        std::string method;
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    // Such as "http://127.0.0.1:4711".
    std::string Address() const;
    // Any other path is not found.
    void Answer(const std::string& path, Reply reply);
    std::vector<Request> RequestsTo(const std::string& path) const;

private:
    struct Site;

    std::unique_ptr<Site> mSite;
};
