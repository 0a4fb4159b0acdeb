/*
 * Decides whether a request may reach the server. guardServeRequest checks the Host, then any
 * Origin, then the token on /api/ paths, then the Content-Type of API POSTs, and returns the first
 * failing status or 0. bIsServerHost and bIsJsonType are its string tests, and bSameSecret
 * compares the token.
 */
#include "cli/ServeGuard.h"

#include <cctype>

namespace {

/// Host names that reach the loopback interface.
constexpr const char *kLoopbackHosts[] = {"127.0.0.1", "localhost", "[::1]"};

/// True when `sHost` is "NAME:PORT" for one of the allowed names and the server's port.
bool bIsServerHost(const TServeFacts &server, const std::string &sHost) {
  // With nPort 8080, "localhost:8080" and "[::1]:8080" pass, but "localhost" without a port and
  // "localhost:80" do not.
  const std::string sPort = ":" + std::to_string(server.nPort);
  for (const char *pzName : kLoopbackHosts)
    if (sHost == pzName + sPort) return true;
  // The emptiness test keeps a bare ":8080" Host from matching when no --host was given.
  return !server.sExtraHost.empty() && sHost == server.sExtraHost + sPort;
}

/// True when a Content-Type header names JSON ("application/json", any case, parameters allowed).
bool bIsJsonType(const std::string &sContentType) {
  static constexpr char kJson[] = "application/json";
  // Drops any parameters and trailing blanks, so "Application/JSON; charset=utf-8" is left as
  // "Application/JSON" and then matches.
  std::string sType = sContentType.substr(0, sContentType.find(';'));
  while (!sType.empty() && (sType.back() == ' ' || sType.back() == '\t')) sType.pop_back();
  if (sType.size() != sizeof kJson - 1) return false;
  for (size_t n = 0; n < sType.size(); ++n)
    if (std::tolower(static_cast<unsigned char>(sType[n])) != kJson[n]) return false;
  return true;
}

}  // namespace

bool bSameSecret(const std::string &sA, const std::string &sB) {
  // A length mismatch is recorded here. The loop covers only the shorter text, so the time depends
  // on the lengths and not on where the texts differ.
  unsigned char nDiffer = sA.size() == sB.size() ? 0 : 1;
  const std::string &sShorter = sA.size() < sB.size() ? sA : sB;
  for (size_t n = 0; n < sShorter.size(); ++n) nDiffer |= static_cast<unsigned char>(sA[n] ^ sB[n]);
  return nDiffer == 0;
}

int guardServeRequest(const TServeFacts &server, const TServeRequestFacts &request) {
  if (!bIsServerHost(server, request.sHost)) return 403;
  if (!request.sOrigin.empty()) {
    const std::string sOriginHost = request.sOrigin.rfind("http://", 0) == 0 ? request.sOrigin.substr(7) : std::string();
    if (!bIsServerHost(server, sOriginHost)) return 403;
  }
  // A missing token is refused without any comparison.
  if (request.sPath.rfind("/api/", 0) == 0 && (request.sToken.empty() || !bSameSecret(request.sToken, server.sToken)))
    return 403;
  if (request.sPath.rfind("/api/", 0) == 0 && request.sMethod == "POST" && !bIsJsonType(request.sContentType)) return 415;
  return 0;
}
