// The deadline checker: a thread that shuts down the sockets of late connections, so that the
// HTTP library sees them end and frees them in its own time.
#include "ConnectionDeadlines.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

ConnectionDeadlines::ConnectionDeadlines(std::chrono::milliseconds allowance,
                                         std::chrono::milliseconds tick)
    : allowance_(allowance), tick_(tick), checker_([this] { CutLateConnections(); }) {}

ConnectionDeadlines::~ConnectionDeadlines() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopRequested_.notify_all();
    checker_.join();
    for (Connection* connection : open_) {
        close(connection->socket);
        delete connection;
    }
}

ConnectionDeadlines::Connection* ConnectionDeadlines::Opened(int socket) {
    int duplicate = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0) return nullptr;
    auto* connection = new Connection{duplicate, Clock::now() + allowance_};
    std::lock_guard lock(mutex_);
    open_.insert(connection);
    return connection;
}

void ConnectionDeadlines::Answered(Connection& connection) {
    std::lock_guard lock(mutex_);
    connection.deadline = Clock::now() + allowance_;
}

void ConnectionDeadlines::Closed(Connection* connection) {
    if (!connection) return;
    {
        std::lock_guard lock(mutex_);
        open_.erase(connection);
    }
    close(connection->socket);
    delete connection;
}

size_t ConnectionDeadlines::openCount() const {
    std::lock_guard lock(mutex_);
    return open_.size();
}

void ConnectionDeadlines::CutLateConnections() {
    std::unique_lock lock(mutex_);
    while (!stopRequested_.wait_for(lock, tick_, [this] { return stopping_; })) {
        auto now = Clock::now();
        for (Connection* connection : open_) {
            if (connection->cut || connection->deadline > now) continue;
            // Both directions: a reader waiting for the request ends as well as a writer.
            shutdown(connection->socket, SHUT_RDWR);
            connection->cut = true;
        }
    }
}

} // namespace server
