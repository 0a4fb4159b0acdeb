// The connections of `robotcfg serve`: a bounded pool of workers, short
// waits and a deadline for each request and each answer, so that slow or
// numerous clients cannot hold up a normal request or exhaust the process.
#pragma once

#include <httplib.h>

class CServeServer : public httplib::Server {
 public:
  /// A server with the limits of ServeConnections.cpp, whose listening socket
  /// refuses a port another server already listens on.
  CServeServer();

 private:
  /// Serves the requests of one connection, each under its deadlines; a
  /// connection the full pool turned away gets 503 at once.
  bool process_and_close_socket(socket_t nSocket) override;
};
