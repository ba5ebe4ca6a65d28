// Starting requests on the curl multi handle and collecting the finished ones each frame.
#include "platform/http/Client.h"

#include "platform/http/Transfer.h"

#include <curl/curl.h>

namespace http {

// Runs HTTP requests on one curl multi handle, with a map that owns each transfer while it is in
// flight. Get and PostForm build a transfer and pass it to Start, which registers it with curl and
// the map. Poll drives the sockets, finishes completed transfers and drops them from the map;
// Settle repeats that until the map is empty.
Client::Client(ClientOptions options) : options_(options) {
    curl_global_init(CURL_GLOBAL_DEFAULT); // counted by curl, undone in the destructor
    multi_ = curl_multi_init();
}

// The order matters to libcurl: easy handles leave the multi handle before it is cleaned up, and
// the global cleanup comes last.
Client::~Client() {
    for (auto& [handle, transfer] : transfers_) {
        curl_multi_remove_handle(multi_, handle);
        transfer->request()->Fail("cancelled");
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<Request> Client::Get(std::string url) {
    return Start(std::make_unique<Transfer>(url, options_, std::make_shared<Request>()));
}

std::shared_ptr<Request> Client::PostForm(std::string url, FormFields fields) {
    auto transfer = std::make_unique<Transfer>(url, options_, std::make_shared<Request>());
    if (transfer->handle()) transfer->SetFormBody(EncodeForm(fields));
    return Start(std::move(transfer));
}

// Never returns null: a request that could not start comes back already failed, and its transfer
// is freed on return.
std::shared_ptr<Request> Client::Start(std::unique_ptr<Transfer> transfer) {
    std::shared_ptr<Request> request = transfer->request();
    if (!multi_ || !transfer->handle()) {
        request->Fail("cannot create a transfer");
    } else if (CURLMcode code = curl_multi_add_handle(multi_, transfer->handle());
               code != CURLM_OK) {
        request->Fail(curl_multi_strerror(code));
    } else {
        transfers_.emplace(transfer->handle(), std::move(transfer));
    }
    return request;
}

void Client::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) continue;
        CURLcode result = message->data.result; // the message dies with the removal below
        curl_multi_remove_handle(multi_, it->first);
        it->second->Finish(result);
        transfers_.erase(it);
    }
}

void Client::Settle() {
    while (!transfers_.empty()) {
        // Sleeps until a socket has activity or 100 ms pass, so the loop does not spin.
        curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        Poll();
    }
}

} // namespace http
