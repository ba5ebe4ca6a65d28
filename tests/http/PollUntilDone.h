// Drives a Client the way the engine does, one Poll a "frame", until a request is done or a
// generous deadline passes.
#pragma once

#include "platform/http/Client.h"

#include <chrono>
#include <thread>

namespace http_test {

inline bool PollUntilDone(http::Client& client, const http::Request& request,
                          std::chrono::seconds deadline = std::chrono::seconds(30)) {
    auto giveUpAt = std::chrono::steady_clock::now() + deadline;
    while (!request.isDone() && std::chrono::steady_clock::now() < giveUpAt) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // a short frame
    }
    return request.isDone();
}

} // namespace http_test
