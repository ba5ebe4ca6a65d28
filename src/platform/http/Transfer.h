// One request in flight: its curl handle, the bytes received so far, and the Request it
// completes. Owned by the Client while curl works on it.
#pragma once

#include "platform/http/ClientOptions.h"
#include "platform/http/Request.h"

#include <curl/curl.h>
#include <memory>
#include <string>

namespace http {

class Transfer {
public:
    // Check handle() before use: curl can fail to make one.
    Transfer(const std::string& url, const ClientOptions& options,
             std::shared_ptr<Request> request);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return handle_; }
    const std::shared_ptr<Request>& request() const { return request_; }

    // Makes this a POST of an already encoded form.
    void SetFormBody(const std::string& body);
    // Hands the outcome to the Request once curl has finished with this transfer.
    void Finish(CURLcode result);

private:
    static size_t Receive(char* data, size_t size, size_t count, void* self);

    CURL* handle_;
    std::shared_ptr<Request> request_;
    ClientOptions options_;
    std::string received_;
    bool tooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

} // namespace http
