// The JSON API of `robotcfg serve`, apart from any socket: each request is a
// method, a path and a body, each answer a status and a JSON body, so that
// the handling can be tested and fuzzed without a server.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  /// them; `optionsFor` gives each its platform and board.
  CServeApi(std::vector<std::string> programs, TSessionOptionsFor optionsFor);

  /// Handles one request to a path under /api/.
  TServeResponse handle(const std::string &sMethod, const std::string &sPath, const std::string &sBody);

 private:
  using CProgramSession = robotconfig::session::CProgramSession;

  TServeResponse programState(const std::string &sProgram, const CProgramSession &session);
  TServeResponse load(const std::string &sProgram);
  TServeResponse edit(const std::string &sProgram, const std::string &sEditsJson);
  TServeResponse undo(const std::string &sProgram);
  TServeResponse save(const std::string &sProgram);

  std::vector<std::string> m_programs;
  TSessionOptionsFor m_optionsFor;
  /// One session per loaded program: its text as loaded and the edits since.
  std::map<std::string, std::unique_ptr<CProgramSession>> m_sessions;
};

/// The programs a list of files and folders names: each file as given, and
/// the .c files under each folder (at most 1000, in name order).
std::vector<std::string> servedPrograms(const std::vector<std::string> &paths, std::string &sError);
