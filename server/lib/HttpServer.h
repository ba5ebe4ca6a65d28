// httplib's server with a deeper listen backlog. httplib listens with room for 5 pending
// handshakes; a burst of new connections beyond that has its handshakes dropped, and the
// clients retry only a second later.
#pragma once

#include "Httplib.h"

#include <sys/socket.h>

namespace server {

class HttpServer : public httplib::Server {
public:
    static constexpr int kBacklogConnections = 1024;

    // Call after binding. Linux lets a listening socket be listened on again to resize it.
    bool WidenBacklog() { return ::listen(svr_sock_, kBacklogConnections) == 0; }
};

} // namespace server
