// Setting up a curl handle for one request and reading its result.
#include "platform/http/Transfer.h"

namespace http {

Transfer::Transfer(const std::string& url, const ClientOptions& options,
                   std::shared_ptr<Request> request)
    : handle_(curl_easy_init()), request_(std::move(request)), options_(options) {
    if (!handle_) return;
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Signals would reach whatever thread they like; timeouts work without them.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Kestrion");
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
}

Transfer::~Transfer() {
    if (handle_) curl_easy_cleanup(handle_);
}

void Transfer::SetFormBody(const std::string& body) {
    // COPYPOSTFIELDS keeps curl's own copy and sets the form content type.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

size_t Transfer::Receive(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    size_t bytes = size * count;
    if (transfer.received_.size() + bytes > transfer.options_.maxResponseBytes) {
        transfer.tooLarge_ = true;
        return 0; // anything short of bytes makes curl abort the transfer
    }
    transfer.received_.append(data, bytes);
    return bytes;
}

void Transfer::Finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        request_->Succeed(static_cast<int>(status), std::move(received_));
    } else if (tooLarge_) {
        request_->Fail("response larger than " + std::to_string(options_.maxResponseBytes) +
                       " bytes");
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        // curl reports both limits alike; which one it was tells the player's network apart
        // from a stalled server.
        curl_off_t connectedAfterUs = 0;
        curl_easy_getinfo(handle_, CURLINFO_CONNECT_TIME_T, &connectedAfterUs);
        request_->Fail(connectedAfterUs == 0
                           ? "connect timed out after " +
                                 std::to_string(options_.connectTimeoutMs) + " ms"
                           : "timed out after " + std::to_string(options_.totalTimeoutMs) + " ms");
    } else {
        request_->Fail(errorText_[0] ? errorText_ : curl_easy_strerror(result));
    }
}

} // namespace http
