// The JSON API of `robotcfg serve`, apart from any socket: each request is a
// method, a path and a body, each answer a status and a JSON body, so that
// the handling can be tested and fuzzed without a server.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "robotconfig/program/FileIO.h"
#include "robotconfig/session/ProgramSession.h"

/// Largest request body the API reads.
constexpr size_t kMaxServeBodyBytes = 1 << 20;

struct TServeResponse {
  int nStatus = 200;
  std::string sBody;
  std::string sContentType = "application/json";
};

/// How the API reads a program: the session options of a path.
using TSessionOptionsFor = std::function<robotconfig::session::TSessionOptions(const std::string &sProgram)>;

class CServeApi {
 public:
  /// `programs` are the only files the API opens, as the paths clients name
  /// them; `optionsFor` gives each its platform and board. Each is opened
  /// later only while its real path is the one it has now.
  CServeApi(std::vector<std::string> programs, TSessionOptionsFor optionsFor);

  /// Handles one request to a path under /api/. Requests may come from many
  /// threads at once: each program is handled by one request at a time, and
  /// different programs concurrently, each in its session's own host context.
  TServeResponse handle(const std::string &sMethod, const std::string &sPath, const std::string &sBody);

 private:
  using CProgramSession = robotconfig::session::CProgramSession;

  /// One served program: where it really is, and its session once loaded.
  struct TServed {
    std::mutex mutex;          ///< held by the request handling the program
    robotconfig::session::TSessionOptions options;  ///< how it is read, fixed at the start
    std::string sRealPath;     ///< the file's real path when the server started ("" when it had none)
    long long nVersion = 0;    ///< loads so far: each load is a new version
    TFileIdentity identity;    ///< where the loaded bytes were found
    std::unique_ptr<CProgramSession> pSession;
  };

  TServeResponse programState(const std::string &sProgram, const TServed &served);
  TServeResponse load(const std::string &sProgram, TServed &served);
  TServeResponse edit(const std::string &sProgram, TServed &served, const nlohmann::json &edits);
  TServeResponse undo(const std::string &sProgram, TServed &served);
  TServeResponse save(const std::string &sProgram, TServed &served);

  std::vector<std::string> m_programs;
  /// Every program, by the path clients name it; the set is fixed at the start,
  /// so finding one needs no lock.
  std::map<std::string, TServed> m_served;
};

/// The programs a list of files and folders names: each file as given, and
/// the regular .c files under each folder (at most 1000, in name order). A
/// folder walk takes no symbolic link, and a named file may not be one.
std::vector<std::string> servedPrograms(const std::vector<std::string> &paths, std::string &sError);
