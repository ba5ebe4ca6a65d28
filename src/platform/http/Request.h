// One HTTP request as the game sees it: started by the Client, then read once isDone().
// Coroutines await it by checking isDone() once a frame.
#pragma once

#include <string>

namespace http {

class Request {
public:
    bool isDone() const { return done_; }
    // The exchange completed. Any HTTP status counts; only transport failures (no connection,
    // timeouts, a broken reply) do not.
    bool succeeded() const { return done_ && succeeded_; }
    // The HTTP status, 0 when no response arrived.
    int status() const { return status_; }
    const std::string& text() const { return text_; }
    // A short description of the transport failure; empty on success.
    const std::string& error() const { return error_; }

private:
    friend class Transfer;
    friend class Client;

    void Succeed(int status, std::string text);
    void Fail(std::string error);

    bool done_ = false;
    bool succeeded_ = false;
    int status_ = 0;
    std::string text_;
    std::string error_;
};

} // namespace http
