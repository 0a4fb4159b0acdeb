// robotcfg serve: the setup dialogs as a local page, over the JSON API.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <httplib.h>

#include "cli/Commands.h"
#include "cli/InputFiles.h"
#include "cli/Platform.h"
#include "cli/ServeApi.h"
#include "cli/ServeConnections.h"
#include "cli/ServeGuard.h"
#include "cli/ServePage.h"

namespace {

/// Headers of every answer: nothing of the page may come from elsewhere or be framed or cached.
constexpr const char *kSecurityHeaders[][2] = {
    {"Content-Security-Policy", "default-src 'self'; img-src 'self' data:; frame-ancestors 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Cache-Control", "no-store"},
    {"Referrer-Policy", "no-referrer"},
};

/// 24 random bytes as hex: the secret the URL carries.
std::string randomToken() {
  std::random_device device;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string sToken;
  for (int n = 0; n < 24; ++n) {
    const unsigned nByte = device() & 0xFFu;
    sToken += kDigits[nByte >> 4];
    sToken += kDigits[nByte & 15];
  }
  return sToken;
}

/// The token a request presents: "Authorization: token X", else ?token=X.
std::string presentedToken(const httplib::Request &request) {
  const std::string sAuthorization = request.get_header_value("Authorization");
  if (sAuthorization.rfind("token ", 0) == 0) return sAuthorization.substr(6);
  return request.get_param_value("token");
}

}  // namespace

int runServe(const TOptions &options) {
  std::string sError;
  const std::vector<std::string> programs = servedPrograms(options.files, sError);
  if (!sError.empty()) {
    std::fprintf(stderr, "robotcfg: %s\n", sError.c_str());
    return kExitUsage;
  }
  const bool bLoopback = options.sServeHost.empty() || options.sServeHost == "127.0.0.1";
  const std::string sBindHost = bLoopback ? "127.0.0.1" : options.sServeHost;
  if (!bLoopback)
    std::fprintf(stderr, "robotcfg: warning: listening on %s: anyone who can reach it and has the token can change "
                         "the programs\n", sBindHost.c_str());

  CServeServer server;
  CServeApi api(programs, [&options](const std::string &sProgram) {
    robotconfig::session::TSessionOptions sessionOptions;
    sessionOptions.selection = hostSelectionForProgram(sProgram, options);
    sessionOptions.bBoardChosen = bBoardChosen(sProgram, options);
    return sessionOptions;
  });
  TServeFacts facts;
  facts.sToken = randomToken();
  facts.sExtraHost = bLoopback ? std::string() : sBindHost;

  server.set_payload_max_length(kMaxServeBodyBytes);
  // Every answer carries them, also one the library gives before any handler runs (a malformed request).
  httplib::Headers securityHeaders;
  for (const auto &header : kSecurityHeaders) securityHeaders.emplace(header[0], header[1]);
  server.set_default_headers(securityHeaders);
  server.set_pre_routing_handler([&facts](const httplib::Request &request, httplib::Response &response) {
    const int nStatus = guardServeRequest(
        facts, {request.method, request.path, request.get_header_value("Host"), request.get_header_value("Origin"),
                presentedToken(request), request.get_header_value("Content-Type")});
    if (nStatus == 0) return httplib::Server::HandlerResponse::Unhandled;
    response.status = nStatus;
    response.set_content(nStatus == 415 ? "{\"error\":\"the API takes Content-Type: application/json\"}"
                                        : "{\"error\":\"refused\"}",
                         "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  // An error the library answers by itself (a body too large, no such page) is answered as JSON too.
  server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
    if (!response.body.empty()) return;
    response.set_content(response.status == 413 ? "{\"error\":\"the request body is too large\"}"
                                                : "{\"error\":\"refused (HTTP " + std::to_string(response.status) + ")\"}",
                         "application/json");
  });
  // Whatever escapes a handler is answered as JSON, without its text.
  server.set_exception_handler([](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
    response.status = 500;
    response.set_content("{\"error\":\"the server could not answer this request\"}", "application/json");
  });
  server.Get("/", [](const httplib::Request &, httplib::Response &response) {
    response.set_content(servePageHtml(), "text/html; charset=utf-8");
  });
  server.Get("/app.js", [](const httplib::Request &, httplib::Response &response) {
    response.set_content(servePageScript(), "text/javascript; charset=utf-8");
  });
  server.Get("/app.css", [](const httplib::Request &, httplib::Response &response) {
    response.set_content(servePageCss(), "text/css; charset=utf-8");
  });
  // Requests run concurrently: each program's session has its own host context and lock.
  auto apiHandler = [&api](const httplib::Request &request, httplib::Response &response) {
    const TServeResponse answer = api.handle(request.method, request.path, request.body);
    response.status = answer.nStatus;
    response.set_content(answer.sBody, answer.sContentType.c_str());
  };
  server.Get(R"(/api/.*)", apiHandler);
  server.Post(R"(/api/.*)", apiHandler);

  errno = 0;
  facts.nPort = options.nServePort > 0 ? (server.bind_to_port(sBindHost.c_str(), options.nServePort) ? options.nServePort : -1)
                                       : server.bind_to_any_port(sBindHost.c_str());
  if (facts.nPort <= 0) {
    const int nError = errno;
    std::fprintf(stderr, "robotcfg: cannot listen on %s:%d: %s\n", sBindHost.c_str(), options.nServePort,
                 nError == EADDRINUSE ? "the port is in use (another server?); choose another with --port"
                 : nError != 0        ? std::strerror(nError)
                                      : "the address cannot be bound");
    return kExitUsage;
  }
  std::printf("robotcfg: serving %zu program%s at http://%s:%d/?token=%s\n", programs.size(),
              programs.size() == 1 ? "" : "s", bLoopback ? "127.0.0.1" : sBindHost.c_str(), facts.nPort,
              facts.sToken.c_str());
  std::printf("robotcfg: press Ctrl-C to stop\n");
  std::fflush(stdout);

  // Made before the server's threads, which leave Ctrl-C to it; it stops the server cleanly.
  const CStopOnInterrupt stopper([&server]() { server.stop(); });
  server.listen_after_bind();
  return kExitOk;
}
