/*
 * Handles the language server's messages. handle parses a batch of framed JSON-RPC bodies,
 * collects cancellations, and passes each message to dispatch, which checks the envelope and the
 * initialize/shutdown/exit state before it routes notifications to the document methods and
 * requests to request. Open documents live in m_documents, keyed by URI; each holds its text and a
 * CProgramSession built on demand, which a change or a project-file change throws away. m_changed
 * collects the URIs whose diagnostics must be published again, and publishChanged does that before
 * each request and at the end of a batch. Answers are queued in m_out and returned to the caller
 * rather than written here.
 */
#include "cli/LspServer.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "cli/LspLine.h"
#include "cli/Platform.h"
#include "cli/ProjectFile.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/LineWords.h"
#include "robotconfig/model/ModelWords.h"

#ifndef ROBOTCONFIG_VERSION
// Version reported in serverInfo when the build defines none.
#define ROBOTCONFIG_VERSION "0.1.0"
#endif

namespace {

using json = nlohmann::json;
using robotconfig::session::CProgramSession;

// JSON-RPC and protocol error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestCancelled = -32800;

// Text document sync kind "incremental".
constexpr int kSyncIncremental = 2;
// Message types of window/logMessage and window/showMessage.
constexpr int kMessageWarning = 2;
constexpr int kMessageLog = 4;

/// The JSON text of a message; bytes that are no UTF-8 become U+FFFD rather than an exception.
std::string dumped(const json &message) { return message.dump(-1, ' ', false, json::error_handler_t::replace); }

/// The error answer to request `id` (null when it could not be read).
json errorResponse(const json &id, int nCode, const std::string &sMessage) {
  // The id is passed back exactly as received, so a string id is answered as a string and an
  // integer id as an integer.
  return json{{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", nCode}, {"message", sMessage}}}};
}

/// A member of a JSON object, or null when the object lacks it or is no object.
const json &member(const json &object, const char *pzKey) {
  // Returning a static null rather than a temporary lets callers chain member(member(a, "x"), "y")
  // through missing parts and get null at the end.
  static const json kNull;
  if (!object.is_object()) return kNull;
  const auto found = object.find(pzKey);
  return found == object.end() ? kNull : *found;
}

/// A string member; "" when missing or not a string.
std::string textOf(const json &object, const char *pzKey) {
  const json &value = member(object, pzKey);
  return value.is_string() ? value.get<std::string>() : std::string();
}

/// A position member as the protocol gives it; false when it is not one.
bool readPosition(const json &value, TLspPosition &position) {
  const json &line = member(value, "line"), &character = member(value, "character");
  if (!line.is_number_integer() || !character.is_number_integer()) return false;
  // Numbers past an int are clamped: they stand past the text's end either way.
  const auto clamp = [](const json &number) {
    // A huge unsigned line such as 5000000000 becomes 1<<30, and any negative number becomes -1;
    // the bounds checks of completion and hover then reject it.
    return number.is_number_unsigned() ? int(std::min<uint64_t>(number.get<uint64_t>(), 1u << 30))
                                       : int(std::clamp<int64_t>(number.get<int64_t>(), -1, 1 << 30));
  };
  position = {clamp(line), clamp(character)};
  return true;
}

/// The protocol's severity of a finding: a note is information.
int severityOf(TSeverity nSeverity) {
  switch (nSeverity) {
    case TSeverity::kError: return 1;
    case TSeverity::kWarning: return 2;
    case TSeverity::kNote: return 3;
  }
  // Reached only for a value outside the enum's named cases.
  return 3;
}

/// The value of a hex digit of a %-escape; -1 for another character.
int percentDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The symbol group of a keyword's devices, in the order the outline lists them.
struct TSymbolGroup {
  const char *pzKeyword;
  const char *pzGroup;
};
// Several keywords share a group ("Serial ports", "Drive"); documentSymbols creates each group
// once, in the order it first appears here.
constexpr TSymbolGroup kSymbolGroups[] = {
    {"Motor", "Motors"},          {"Servo", "Servos"},          {"Sensor", "Sensors"},
    {"Hubs", "Controllers"},      {"UART_Usage", "Serial ports"}, {"I2C_Usage", "Serial ports"},
    {"DriveTrainMotors", "Drive"}, {"GripperArm", "Drive"},     {"JoystickDrive", "Drive"},
};
constexpr const char *kOtherGroup = "Settings";
// Symbol kinds: namespace for a group, field for a device, constant for a setting.
constexpr int kSymbolNamespace = 3;
constexpr int kSymbolField = 8;
constexpr int kSymbolConstant = 14;
// Completion item kinds.
constexpr int kCompletionKeyword = 14;
constexpr int kCompletionEnumMember = 20;
constexpr int kCompletionValue = 12;


/// Where docs/DIAGNOSTICS.md is beside the tool (installed, or in the source
/// tree the tool was built in), as a file URI; "" when it is not found.
std::string defaultRulesUrl() {
  std::error_code error;
  const std::string sExe = executablePath();
  if (sExe.empty()) return std::string();
  const std::filesystem::path exe = pathFromUtf8(sExe);
  // Tries the installed documentation folder, then the source tree's docs folder, both relative to
  // the executable's folder; the first regular file found wins.
  for (const char *pzRelative : {"../share/doc/robotconfig/DIAGNOSTICS.md", "../docs/DIAGNOSTICS.md"}) {
    const std::filesystem::path candidate = (exe.parent_path() / pzRelative).lexically_normal();
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    const std::string sPath = candidate.generic_u8string();
    // A Windows path ("C:/...") takes the slash that a POSIX path starts with.
    std::string sUri = sPath.rfind('/', 0) == 0 ? "file://" : "file:///";
    for (unsigned char c : sPath) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      // Every byte other than a letter, a digit or one of "/-._~" becomes an upper-case %XX
      // escape; a space, for example, becomes "%20".
      if (std::isalnum(c) || std::strchr("/-._~", c)) sUri += char(c);
      else sUri += std::string("%") + kHex[c >> 4] + kHex[c & 15];
    }
    return sUri;
  }
  return std::string();
}

/// The label of `sWord` among the words of a kind of parameter; false when the word is none of them.
bool findChoice(const CHostRobotConfiguration &config, robotconfig::model::TParmKind nKind,
                const std::vector<std::string> &texts, size_t nParm, const std::string &sWord, std::string &sLabel) {
  // Linear search in the model's order; the first equal word wins, and sLabel is left untouched
  // when nothing matches.
  for (const robotconfig::model::TWordChoice &choice : robotconfig::model::choicesOfKind(config, nKind, texts, nParm))
    if (choice.sWord == sWord) {
      sLabel = choice.sLabel;
      return true;
    }
  return false;
}

/// What the device of a Motor, Sensor or Servo line's port is: its entry in
/// the configuration's document, and for a motor its pins and default name.
std::string deviceText(const CHostRobotConfiguration &config, const std::vector<std::string> &texts) {
  using robotconfig::model::TParmKind;
  // A line holding only its keyword uses the keyword as the port, which then matches no entry and
  // gives the "is no" text.
  const std::string &sKeyword = texts[0], &sPort = texts.size() > 1 ? texts[1] : texts[0];
  const bool bMotor = sKeyword == "Motor", bSensor = sKeyword == "Sensor";
  // Any keyword other than Motor or Sensor is treated as a servo; hoverText calls this only for
  // Servo.
  const TParmKind nPortKind = bMotor ? TParmKind::kMotorPort : bSensor ? TParmKind::kSensorPort : TParmKind::kServoPort;
  const std::string sKind = robotconfig::model::parmKindName(nPortKind);
  robotconfig::model::TDocumentOptions options;
  // The whole document, with bAll set, is rebuilt on every hover and then searched for the one
  // port.
  options.bAll = true;
  const nlohmann::ordered_json document = robotconfig::model::configurationDocument(config, options);
  const char *pzList = bMotor ? "motors" : bSensor ? "sensors" : "servos";
  for (const auto &entry : document[pzList]) {
    // Entries are matched by comparing their port string with the text the line holds.
    if (entry["port"] != sPort) continue;
    std::string sText = "**" + sKind + " `" + sPort + "`**";
    // Appends a "name: `value`" paragraph only for a non-empty string; missing or non-string
    // members add nothing.
    const auto line = [&sText](const std::string &sName, const nlohmann::ordered_json &value) {
      if (value.is_string() && !value.get<std::string>().empty()) sText += "\n\n" + sName + ": `" + value.get<std::string>() + "`";
    };
    line("name", entry["name"]);
    std::string sLabel;
    if (entry["type"].is_string()) {
      const TParmKind nTypeKind = bMotor ? TParmKind::kMotorType : bSensor ? TParmKind::kSensorType : TParmKind::kServoType;
      // The type's label is looked up as parameter 3 of a line given only its keyword and port;
      // when it is found it follows the type in brackets.
      findChoice(config, nTypeKind, {sKeyword, sPort}, 3, entry["type"].get<std::string>(), sLabel);
      line("type", entry["type"]);
      if (!sLabel.empty()) sText += " (" + sLabel + ")";
    }
    if (bSensor) line("mode", entry["mode"]), line("second port", entry["secondPort"]);
    if (bMotor) {
      line("encoder port", entry["encoderPort"]);
      std::string sPins;
      // Pins are joined as "`A`, `B`"; non-string entries are skipped, and a motor without pins
      // gets no pins paragraph.
      if (entry.contains("ioPins"))
        for (const auto &pin : entry["ioPins"])
          if (pin.is_string()) sPins += (sPins.empty() ? "`" : ", `") + pin.get<std::string>() + "`";
      if (!sPins.empty()) sText += "\n\npins: " + sPins;
      CString sDefault;
      // The default name comes from the configuration itself, for the port as the model resolves
      // it.
      config.getDefaultMotorNameLowLevel(robotconfig::model::findMotorPort(config, sPort), sDefault, true);
      line("default name", sDefault.toUtf8());
    }
    return sText;
  }
  return "`" + sPort + "` is no " + sKind + " of this platform and board";
}

/// The hover text of parameter `nParm` of a line: its device, or what its word is.
std::string hoverText(const CHostRobotConfiguration &config, const std::vector<std::string> &texts, size_t nParm,
                      robotconfig::model::TParmKind nKind) {
  using robotconfig::model::TParmKind;
  const bool bDeviceLine = texts[0] == "Motor" || texts[0] == "Sensor" || texts[0] == "Servo";
  // On device lines the port (1) and the name (2) both show the device's summary.
  if (bDeviceLine && (nParm == 1 || nParm == 2)) return deviceText(config, texts);
  // Plain and name parameters have no fixed words, so they get no hover, and the caller answers
  // null.
  if (nKind == TParmKind::kOther || nKind == TParmKind::kName) return std::string();
  const std::string sKind = robotconfig::model::parmKindName(nKind);
  std::string sLabel;
  if (!findChoice(config, nKind, texts, nParm, texts[nParm], sLabel))
    return "`" + texts[nParm] + "` is no " + sKind + " here";
  return "**" + sKind + "** `" + texts[nParm] + "`" + (sLabel.empty() ? "" : ": " + sLabel);
}

}  // namespace

std::string pathOfFileUri(const std::string &sUri) {
  if (sUri.rfind("file://", 0) != 0) return std::string();
  std::string sPath;
  for (size_t i = 7; i < sUri.size(); ++i) {
    // A '%' not followed by two hex digits, including one too close to the end, is copied
    // literally.
    const int nHigh = sUri[i] == '%' && i + 2 < sUri.size() ? percentDigit(sUri[i + 1]) : -1;
    const int nLow = nHigh >= 0 ? percentDigit(sUri[i + 2]) : -1;
    if (nLow >= 0) {
      sPath += char(nHigh * 16 + nLow);
      i += 2;
    } else {
      sPath += sUri[i];
    }
  }
  // "file://host/path" names another machine; only local files are read.
  if (sPath.empty() || sPath[0] != '/') return std::string();
#ifdef _WIN32
  // "file:///C:/dir/x.c" is the path "C:/dir/x.c".
  if (sPath.size() >= 3 && std::isalpha(static_cast<unsigned char>(sPath[1])) && sPath[2] == ':') sPath.erase(0, 1);
#endif
  // A NUL would cut the path short of what the client named.
  return sPath.find('\0') == std::string::npos ? sPath : std::string();
}

CLspServer::CLspServer(const TOptions &options) : m_options(options) {}

CLspServer::~CLspServer() = default;

// Only queues the message; nothing goes out until the caller sends what handle or framingError
// returns.
void CLspServer::send(const json &message) { m_out.push_back(dumped(message)); }

void CLspServer::log(const std::string &sMessage, int nType) {
  send(json{{"jsonrpc", "2.0"}, {"method", "window/logMessage"}, {"params", {{"type", nType}, {"message", sMessage}}}});
}

std::vector<std::string> CLspServer::framingError(const std::string &sError) {
  // Clearing first makes the result hold the parse error alone; runLsp sends the batch's earlier
  // answers before it calls this.
  m_out.clear();
  send(errorResponse(nullptr, kParseError, "malformed frame: " + sError));
  return std::move(m_out);
}

std::vector<std::string> CLspServer::handle(const std::vector<std::string> &messages) {
  // Sessions read each program on its own selection; nothing here may print.
  CCapturingMessageSink quiet;
  m_out.clear();
  std::vector<json> parsed;
  // Cancellations are gathered from the whole batch before anything runs, so a cancel that arrives
  // after its request in the same batch still stops it. Ids are keyed by their JSON text, so 7 and
  // "7" are different ids.
  std::set<std::string> cancelled;
  for (const std::string &sBody : messages) {
    // Parsing without exceptions turns bad JSON into a discarded value, which dispatch answers
    // with a parse error.
    parsed.push_back(json::parse(sBody, nullptr, false));
    const json &message = parsed.back();
    if (textOf(message, "method") == "$/cancelRequest") {
      const json &id = member(member(message, "params"), "id");
      if (id.is_number_integer() || id.is_string()) cancelled.insert(id.dump());
    }
  }
  for (const json &message : parsed) {
    // Messages after "exit" in the same batch are dropped unanswered.
    if (m_bExited) break;
    // A request sees the findings of the changes before it, published first.
    if (member(message, "id").is_number_integer() || member(message, "id").is_string()) publishChanged();
    dispatch(message, cancelled);
  }
  // After exit nothing is published, so the last queued answer is the final output.
  if (!m_bExited) publishChanged();
  return std::move(m_out);
}

void CLspServer::publishChanged() {
  // Diagnostics of the last version only: changes read together are checked once.
  for (const std::string &sUri : m_changed) {
    const auto found = m_documents.find(sUri);
    if (found != m_documents.end()) publishDiagnostics(found->second);
  }
  m_changed.clear();
}

void CLspServer::dispatch(const json &message, const std::set<std::string> &cancelled) {
  if (message.is_discarded()) {
    send(errorResponse(nullptr, kParseError, "the message is no JSON"));
    return;
  }
  const json &id = member(message, "id");
  const bool bIdValid = id.is_number_integer() || id.is_string();
  // An unusable id is answered as null, as JSON-RPC asks for a request whose id cannot be read.
  const json answerId = bIdValid ? id : json(nullptr);
  const json &method = member(message, "method");
  // The message must be an object marked "2.0", whose method is absent or a string and whose id is
  // absent, an integer or a string.
  if (!message.is_object() || member(message, "jsonrpc") != "2.0" || (!method.is_null() && !method.is_string()) ||
      (!id.is_null() && !bIdValid)) {
    send(errorResponse(answerId, kInvalidRequest, "not a JSON-RPC 2.0 message"));
    return;
  }
  // An answer to a request of ours (the watcher registration) needs nothing.
  if (method.is_null()) {
    // A message with a valid id but no method is a response to one of this server's requests and
    // is ignored.
    if (!bIdValid) send(errorResponse(nullptr, kInvalidRequest, "a message needs a method or an id"));
    return;
  }
  const std::string sMethod = method.get<std::string>();
  const json &params = member(message, "params");
  if (!bIdValid) {
    // "exit" is honoured in any state, even before initialize. Other notifications are dropped
    // silently before initialize and after shutdown, since notifications get no answer.
    if (sMethod == "exit") m_bExited = true;
    else if (m_bInitialized && !m_bShutdown) notification(sMethod, params);
    return;
  }
  // A cancelled request is answered with RequestCancelled and never run.
  if (cancelled.count(id.dump())) {
    send(errorResponse(id, kRequestCancelled, "cancelled"));
    return;
  }
  if (!m_bInitialized && sMethod != "initialize") {
    send(errorResponse(id, kServerNotInitialized, "the server is not initialized"));
    return;
  }
  if (m_bShutdown) {
    send(errorResponse(id, kInvalidRequest, "the server is shut down"));
    return;
  }
  // Positional (array) params pass this check, but every handler reads named members, so such a
  // request fails there as bad params.
  if (!params.is_null() && !params.is_object() && !params.is_array()) {
    send(errorResponse(id, kInvalidParams, "params must be an object or an array"));
    return;
  }
  const TAnswer answer = request(sMethod, params);
  if (answer.nError != 0) send(errorResponse(id, answer.nError, answer.sError));
  else send(json{{"jsonrpc", "2.0"}, {"id", id}, {"result", answer.result}});
}

CLspServer::TAnswer CLspServer::request(const std::string &sMethod, const json &params) {
  const auto bad = [](const std::string &sMessage) { return TAnswer{json(), kInvalidParams, sMessage}; };
  if (sMethod == "initialize") {
    // A second initialize is refused and leaves the first one's settings in place.
    if (m_bInitialized) return TAnswer{json(), kInvalidRequest, "the server is already initialized"};
    if (!params.is_object()) return bad("initialize takes an object");
    return TAnswer{initialize(params), 0, std::string()};
  }
  if (sMethod == "shutdown") {
    // From here on dispatch refuses every request; only "exit" still has an effect.
    m_bShutdown = true;
    return TAnswer{json(nullptr), 0, std::string()};
  }
  static const char *const kDocumentRequests[] = {"textDocument/completion", "textDocument/hover",
                                                  "textDocument/codeAction", "textDocument/formatting",
                                                  "textDocument/documentSymbol"};
  if (std::find(std::begin(kDocumentRequests), std::end(kDocumentRequests), sMethod) == std::end(kDocumentRequests))
    return TAnswer{json(), kMethodNotFound, "unknown method '" + sMethod + "'"};
  // Each remaining request needs the URI of a document opened through didOpen; a file on disk that
  // is not open is not enough.
  TLspDocument *pDocument = documentOf(params);
  if (!pDocument) return bad("the request names no open document");
  if (sMethod == "textDocument/formatting") return TAnswer{formatting(*pDocument), 0, std::string()};
  if (sMethod == "textDocument/documentSymbol") return TAnswer{documentSymbols(*pDocument), 0, std::string()};
  if (sMethod == "textDocument/codeAction") {
    const json &range = member(params, "range");
    TLspPosition start, end;
    // The range is checked here so that codeActions can read it without checking again.
    if (!readPosition(member(range, "start"), start) || !readPosition(member(range, "end"), end))
      return bad("codeAction needs a range");
    return TAnswer{codeActions(*pDocument, range), 0, std::string()};
  }
  TLspPosition at;
  if (!readPosition(member(params, "position"), at)) return bad("the request needs a position");
  if (sMethod == "textDocument/completion") return TAnswer{completion(*pDocument, at), 0, std::string()};
  // Hover is the only method left.
  return TAnswer{hover(*pDocument, at), 0, std::string()};
}

void CLspServer::notification(const std::string &sMethod, const json &params) {
  if (sMethod == "initialized") {
    // The protocol has no static capability for watched files: the client is asked to watch project files.
    if (m_bWatchRegistration) {
      json watchers = json::array();
      for (const char *pzName : kProjectFileNames) watchers.push_back({{"globPattern", std::string("**/") + pzName}});
      // Each request this server sends gets a fresh id from m_nNextRequestId; the client's reply
      // is dropped in dispatch, which ignores messages without a method.
      send(json{{"jsonrpc", "2.0"},
                {"id", "robotcfg-" + std::to_string(m_nNextRequestId++)},
                {"method", "client/registerCapability"},
                {"params",
                 {{"registrations",
                   json::array({{{"id", "robotcfg-project-files"},
                                 {"method", "workspace/didChangeWatchedFiles"},
                                 {"registerOptions", {{"watchers", watchers}}}}})}}}});
    }
  } else if (sMethod == "textDocument/didOpen") {
    openDocument(params);
  } else if (sMethod == "textDocument/didChange") {
    changeDocument(params);
  } else if (sMethod == "textDocument/didClose") {
    closeDocument(params);
  } else if (sMethod == "workspace/didChangeWatchedFiles") {
    // Any change to a watched project file rechecks every open document, since any of them may
    // depend on it.
    recheckAll();
  } else if (sMethod == "workspace/didChangeConfiguration") {
    const json &settings = member(params, "settings");
    // Settings are accepted either nested under "robotcfg" or given flat.
    applySettings(member(settings, "robotcfg").is_object() ? member(settings, "robotcfg") : settings);
    recheckAll();
  }
  // Other notifications ($/setTrace, didSave, ...) change nothing here.
}

json CLspServer::initialize(const json &params) {
  const json &capabilities = member(params, "capabilities");
  const json &encodings = member(member(capabilities, "general"), "positionEncodings");
  // UTF-32 is used only when the client offers it; otherwise positions count UTF-16 units, the
  // protocol's default.
  if (encodings.is_array() && std::find(encodings.begin(), encodings.end(), "utf-32") != encodings.end())
    m_nEncoding = TPositionEncoding::kUtf32;
  const json &workspace = member(capabilities, "workspace");
  // Comparing with true yields false for a missing or non-boolean member.
  m_bDocumentChanges = member(member(workspace, "workspaceEdit"), "documentChanges") == true;
  m_bWatchRegistration = member(member(workspace, "didChangeWatchedFiles"), "dynamicRegistration") == true;
  // The rules URL is found before the settings are applied, so a "rulesUrl" setting overrides it.
  m_sRulesUrl = defaultRulesUrl();
  applySettings(member(params, "initializationOptions"));
  m_bInitialized = true;
  json result;
  result["capabilities"] = {
      {"positionEncoding", m_nEncoding == TPositionEncoding::kUtf32 ? "utf-32" : "utf-16"},
      {"textDocumentSync", {{"openClose", true}, {"change", kSyncIncremental}}},
      {"completionProvider", {{"triggerCharacters", json::array({"(", ","})}}},
      {"hoverProvider", true},
      {"codeActionProvider", {{"codeActionKinds", json::array({"quickfix", "source.format.robotcfg"})}}},
      {"documentFormattingProvider", true},
      {"documentSymbolProvider", true},
  };
  result["serverInfo"] = {{"name", "robotcfg"}, {"version", ROBOTCONFIG_VERSION}};
  return result;
}

void CLspServer::applySettings(const json &settings) {
  // Every key is optional; a missing or empty one leaves the current option as it is.
  if (!settings.is_object()) return;
  const std::string sPlatform = textOf(settings, "platform");
  if (!sPlatform.empty()) {
    const int nKind = findPlatformKind(sPlatform);
    // An unknown platform is logged as a warning, and the platform chosen before stays in force.
    if (nKind >= 0) m_options.nPlatformKind = nKind, m_options.bPlatformGiven = true;
    else log(unknownPlatformMessage(sPlatform), kMessageWarning);
  }
  const std::string sBoard = textOf(settings, "board");
  if (!sBoard.empty()) {
    const TControllerBoardType nBoard = findBoard(sBoard);
    // findBoard returns a negative value for an unknown name, which is logged the same way.
    if (nBoard >= 0) m_options.nBoard = nBoard, m_options.bBoardGiven = true;
    else log(unknownBoardMessage(sBoard), kMessageWarning);
  }
  const json &external = member(settings, "externalControllers");
  if (external.is_boolean()) m_options.bExternalControllers = m_options.bExternalGiven = external.get<bool>();
  const json &rulesUrl = member(settings, "rulesUrl");
  if (rulesUrl.is_string()) m_sRulesUrl = rulesUrl.get<std::string>();
}

TLspDocument *CLspServer::documentOf(const json &params) {
  const auto found = m_documents.find(textOf(member(params, "textDocument"), "uri"));
  return found == m_documents.end() ? nullptr : &found->second;
}

void CLspServer::openDocument(const json &params) {
  const json &item = member(params, "textDocument");
  const std::string sUri = textOf(item, "uri");
  const json &text = member(item, "text");
  // A didOpen without both a uri and a text is logged and ignored, so later requests for that URI
  // fail as "no open document".
  if (sUri.empty() || !text.is_string()) {
    log("didOpen without a uri and a text: ignored", kMessageWarning);
    return;
  }
  TLspDocument &document = m_documents[sUri];
  // Opening again resets the entry completely, dropping its session and its published version, so
  // diagnostics are sent afresh.
  document = TLspDocument();
  document.sUri = sUri;
  document.sPath = pathOfFileUri(sUri);
  // A missing version counts as 0, so any later change with a positive version is accepted.
  document.nVersion = member(item, "version").is_number_integer() ? member(item, "version").get<int>() : 0;
  document.pText = std::make_unique<CLspText>(text.get<std::string>());
  m_changed.insert(sUri);
}

void CLspServer::changeDocument(const json &params) {
  TLspDocument *pDocument = documentOf(params);
  const json &version = member(member(params, "textDocument"), "version");
  const json &changes = member(params, "contentChanges");
  if (!pDocument || !changes.is_array()) {
    log("didChange of a document that is not open: ignored", kMessageWarning);
    return;
  }
  // A change older than the text it would apply to arrived out of order.
  if (version.is_number_integer() && version.get<int>() <= pDocument->nVersion) {
    log("didChange to version " + version.dump() + " of " + pDocument->sUri + ", which is already at version " +
            std::to_string(pDocument->nVersion) + ": ignored",
        kMessageWarning);
    return;
  }
  // Changes are applied in order, each to the result of the one before; a change whose range
  // cannot be read is skipped and the rest still apply.
  for (const json &change : changes) {
    const json &text = member(change, "text");
    if (!text.is_string()) continue;
    const json &range = member(change, "range");
    TLspPosition start, end;
    // Without a range, the change replaces the whole text.
    if (range.is_null()) pDocument->pText = std::make_unique<CLspText>(text.get<std::string>());
    else if (readPosition(member(range, "start"), start) && readPosition(member(range, "end"), end))
      pDocument->pText->replace(start, end, text.get<std::string>(), m_nEncoding);
  }
  if (version.is_number_integer()) pDocument->nVersion = version.get<int>();
  // The session is only dropped here; sessionOf rebuilds it on the next request or publish.
  pDocument->pSession.reset();
  m_changed.insert(pDocument->sUri);
}

void CLspServer::closeDocument(const json &params) {
  TLspDocument *pDocument = documentOf(params);
  if (!pDocument) return;
  // The editor no longer shows the document: its findings go with it.
  send(json{{"jsonrpc", "2.0"},
            {"method", "textDocument/publishDiagnostics"},
            {"params", {{"uri", pDocument->sUri}, {"diagnostics", json::array()}}}});
  // The URI is removed from m_changed as well, so the batch's final publish does not look for it.
  m_changed.erase(pDocument->sUri);
  m_documents.erase(pDocument->sUri);
}

void CLspServer::recheckAll() {
  // A project file may have appeared, changed or gone: it is read again.
  forgetProjectFiles();
  for (auto &[sUri, document] : m_documents) {
    document.pSession.reset();
    // Setting the published version to -1 forces diagnostics out again even though the text's
    // version has not changed.
    document.nPublishedVersion = -1;
    m_changed.insert(sUri);
  }
}

CProgramSession &CLspServer::sessionOf(TLspDocument &document) {
  if (document.pSession) return *document.pSession;
  robotconfig::session::TSessionOptions options;
  TProjectSettings settings;
  std::string sError;
  // An unsaved buffer takes the project file of the folder the editor runs in.
  const bool bRead = projectSettingsFor(document.sPath, document.sPath.empty(), m_options, settings, sError);
  // A bad project file is said once, not at every keystroke; its defaults apply meanwhile.
  if (!bRead && sError != m_sProjectError) log(sError, kMessageWarning);
  m_sProjectError = bRead ? std::string() : sError;
  options.selection = selectionFor(settings, m_options);
  // The board counts as chosen when either the editor settings or the project file named one.
  options.bBoardChosen = m_options.bBoardGiven || settings.bHasBoard;
  document.pSession = std::make_unique<CProgramSession>(document.pText->text(), document.sPath, options);
  return *document.pSession;
}

void CLspServer::publishDiagnostics(TLspDocument &document) {
  // Skipped only when this version was already sent and its session still stands; a change or
  // recheckAll drops the session or resets the published version, so the findings are computed
  // again.
  if (document.nPublishedVersion == document.nVersion && document.pSession) return;
  json params = {{"uri", document.sUri}, {"version", document.nVersion}, {"diagnostics", diagnostics(document)}};
  document.nPublishedVersion = document.nVersion;
  send(json{{"jsonrpc", "2.0"}, {"method", "textDocument/publishDiagnostics"}, {"params", params}});
}

json CLspServer::position(const TLspPosition &at) const { return {{"line", at.nLine}, {"character", at.nCharacter}}; }

json CLspServer::rangeFromColumn(const CLspText &text, int nLine, int nColumn, int nEndLine, int nEndColumn) const {
  nLine = std::max(nLine, 1);
  const TLspPosition start = nColumn > 0 ? text.positionOfColumn(nLine, nColumn, m_nEncoding)
                                         : TLspPosition{std::min(nLine - 1, int(text.lineCount()) - 1), 0};
  const TLspPosition end = nEndLine > 0 ? text.positionOfColumn(nEndLine, nEndColumn, m_nEncoding)
                                        : text.lineEnd(size_t(start.nLine), m_nEncoding);
  return {{"start", position(start)}, {"end", position(end)}};
}

json CLspServer::textEdits(const TLspDocument &document, const std::string &sNew) const {
  const CLspText &text = *document.pText;
  json edits = json::array();
  for (const TLineEdit &edit : lineEdits(text.text(), sNew)) {
    const size_t nEnd = edit.nFirst + edit.nRemoved;
    // Past the last line end, the edit ends at the end of the text.
    const TLspPosition end = nEnd < text.lineCount() ? TLspPosition{int(nEnd), 0} : text.lineEnd(nEnd, m_nEncoding);
    edits.push_back({{"range", {{"start", position({int(edit.nFirst), 0})}, {"end", position(end)}}},
                     {"newText", edit.sNew}});
  }
  return edits;
}

json CLspServer::workspaceEdit(const TLspDocument &document, const json &edits) const {
  // A versioned edit is refused by the client when the document moved on since.
  if (m_bDocumentChanges)
    return {{"documentChanges",
             json::array({{{"textDocument", {{"uri", document.sUri}, {"version", document.nVersion}}}, {"edits", edits}}})}};
  return {{"changes", {{document.sUri, edits}}}};
}

json CLspServer::diagnosticOf(const TFinding &finding, const TLspDocument &document) const {
  const CLspText &text = *document.pText;
  json diagnostic;
  diagnostic["range"] = rangeFromColumn(text, finding.nLine, finding.nColumn, finding.nEndLine, finding.nEndColumn);
  diagnostic["severity"] = severityOf(finding.nSeverity);
  diagnostic["code"] = finding.code();
  if (!m_sRulesUrl.empty()) {
    // The anchor is the code in lower case: a code "ABC1" links to "#abc1".
    std::string sAnchor = finding.code();
    std::transform(sAnchor.begin(), sAnchor.end(), sAnchor.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    diagnostic["codeDescription"] = {{"href", m_sRulesUrl + "#" + sAnchor}};
  }
  diagnostic["source"] = "robotcfg";
  std::string sMessage = finding.sMessage;
  // Suggestions "a", "b" and "c" give "; did you mean 'a', 'b' or 'c'?"; a single one gives "; did
  // you mean 'a'?".
  for (size_t i = 0; i < finding.suggestions.size(); ++i)
    sMessage += (i == 0 ? "; did you mean '" : i + 1 == finding.suggestions.size() ? " or '" : ", '") +
                finding.suggestions[i] + "'" + (i + 1 == finding.suggestions.size() ? "?" : "");
  diagnostic["message"] = sMessage;
  if (!finding.related.empty()) {
    json related = json::array();
    // Related locations always point into the same document.
    for (const TRelatedLocation &location : finding.related)
      related.push_back({{"location",
                          {{"uri", document.sUri},
                           {"range", rangeFromColumn(text, location.nLine, location.nColumn, location.nEndLine,
                                                     location.nEndColumn)}}},
                         {"message", location.sMessage}});
    diagnostic["relatedInformation"] = related;
  }
  return diagnostic;
}

json CLspServer::diagnostics(TLspDocument &document) {
  json list = json::array();
  for (const TFinding &finding : sessionOf(document).findings()) list.push_back(diagnosticOf(finding, document));
  return list;
}

std::vector<CLspServer::TFix> CLspServer::fixesOf(const TFinding &finding, const TLspDocument &document) const {
  std::vector<TFix> fixes;
  // The checker's own fix: a safe one is what the user evidently meant, so the editor may prefer it.
  if (!finding.fix) return fixes;
  const CLspText &text = *document.pText;
  TFix fix;
  fix.sTitle = finding.fix->sMessage;
  fix.bPreferred = finding.fix->nApplicability == TFixApplicability::kSafe;
  for (const TTextEdit &edit : finding.fix->edits) {
    // Edit positions use the same column conversion as the diagnostics, so an action lines up with
    // its finding.
    const TLspPosition start = text.positionOfColumn(edit.nLine, edit.nColumn, m_nEncoding);
    const TLspPosition end = text.positionOfColumn(edit.nEndLine, edit.nEndColumn, m_nEncoding);
    fix.edits.push_back({{"range", {{"start", position(start)}, {"end", position(end)}}}, {"newText", edit.sReplacement}});
  }
  fixes.push_back(fix);
  return fixes;
}

json CLspServer::codeActions(TLspDocument &document, const json &range) {
  TLspPosition from, to;
  // request has already checked both positions.
  readPosition(member(range, "start"), from);
  readPosition(member(range, "end"), to);
  CProgramSession &session = sessionOf(document);
  json actions = json::array();
  for (const TFinding &finding : session.findings()) {
    // Only lines are compared, not columns: every finding whose line (0 or less counting as 1)
    // lies within the requested lines is offered, whatever its column.
    const int nLine = std::max(finding.nLine, 1) - 1;
    if (nLine < from.nLine || nLine > to.nLine) continue;
    for (const TFix &fix : fixesOf(finding, document)) {
      json action = {{"title", fix.sTitle},
                     {"kind", "quickfix"},
                     {"diagnostics", json::array({diagnosticOf(finding, document)})},
                     {"edit", workspaceEdit(document, fix.edits)}};
      if (fix.bPreferred) action["isPreferred"] = true;
      actions.push_back(action);
    }
  }
  std::string sFormatted, sWhy;
  // The whole-block format action is offered only when formatting succeeds and actually changes
  // the text.
  if (session.formattedText(sFormatted, sWhy) && sFormatted != document.pText->text())
    actions.push_back({{"title", "format the configuration block"},
                       {"kind", "source.format.robotcfg"},
                       {"edit", workspaceEdit(document, textEdits(document, sFormatted))}});
  return actions;
}

json CLspServer::formatting(TLspDocument &document) {
  std::string sFormatted, sWhy;
  if (!sessionOf(document).formattedText(sFormatted, sWhy)) {
    log("not formatted: " + sWhy, kMessageLog);
    // A null result tells the client there is nothing to apply; the reason goes to the log rather
    // than to the user.
    return json(nullptr);
  }
  return textEdits(document, sFormatted);
}

json CLspServer::completion(TLspDocument &document, const TLspPosition &at) {
  const CLspText &text = *document.pText;
  json items = json::array();
  // Positions outside the text, including the clamped -1, get an empty list.
  if (at.nLine < 0 || size_t(at.nLine) >= text.lineCount()) return items;
  const std::string_view sLine = text.line(size_t(at.nLine));
  const std::vector<TLineParm> parms = splitConfigLine(sLine);
  // The byte offset within the line is the document offset of the cursor minus that of the line's
  // start.
  const size_t nByte = text.offsetOf(at, m_nEncoding) - text.offsetOf({at.nLine, 0}, m_nEncoding);
  const int nParm = parmAtByte(parms, nByte);
  // Outside every slot (before the '(' or after the ')') nothing is offered.
  if (nParm < 0) return items;
  const TLineParm &parm = parms[size_t(nParm)];
  const std::vector<std::string> texts = parmTexts(parms);
  CProgramSession &session = sessionOf(document);
  const std::vector<robotconfig::model::TWordChoice> choices = session.withHost(
      [&](const CHostRobotConfiguration &config) { return robotconfig::model::parameterChoices(config, texts, size_t(nParm)); });
  const robotconfig::model::TParmKind nKind = robotconfig::model::parameterKind(texts, size_t(nParm));
  // Ports other lines of the same keyword hold: offered after the free ones.
  std::map<std::string, size_t> taken;
  // For port parameters only, the other lines with the same keyword are scanned; emplace keeps the
  // first line that holds a port.
  if (nParm == 1 && nKind != robotconfig::model::TParmKind::kOther)
    for (size_t nLine = 0; nLine < text.lineCount(); ++nLine) {
      const std::vector<TLineParm> other = splitConfigLine(text.line(nLine));
      if (nLine != size_t(at.nLine) && other.size() > 1 && other[0].sText == parms[0].sText) taken.emplace(other[1].sText, nLine);
    }
  // The word under the cursor is replaced whole.
  const size_t nFrom = nByte >= parm.nStart ? parm.nStart : nByte;
  // With the cursor inside or after the word, the range runs from the word's start to the cursor
  // or the word's end, whichever is later; with the cursor in the blanks before the word, it is
  // empty at the cursor.
  const size_t nTo = nByte >= parm.nStart ? std::max(nByte, parm.nEnd) : nByte;
  const json range = {{"start", position({at.nLine, int(lspUnits(sLine.substr(0, nFrom), m_nEncoding))})},
                      {"end", position({at.nLine, int(lspUnits(sLine.substr(0, nTo), m_nEncoding))})}};
  // The keyword gets the keyword kind, a port the value kind, and every later parameter the
  // enum-member kind.
  const int nItemKind = nKind == robotconfig::model::TParmKind::kKeyword ? kCompletionKeyword
                        : nParm == 1                                     ? kCompletionValue
                                                                         : kCompletionEnumMember;
  for (size_t i = 0; i < choices.size(); ++i) {
    const auto held = taken.find(choices[i].sWord);
    std::string sDetail = choices[i].sLabel;
    // Line numbers in the detail count from 1.
    if (held != taken.end()) sDetail += (sDetail.empty() ? "" : "; ") + std::string("used on line ") + std::to_string(held->second + 1);
    // Choice 7 gives "100007", which becomes "000007" when free and stays "100007" when taken, so
    // free choices sort first and the model's order holds within each half.
    std::string sSort = std::to_string(100000 + i);
    sSort[0] = held == taken.end() ? '0' : '1';
    json item = {{"label", choices[i].sWord},
                 {"kind", nItemKind},
                 {"sortText", sSort},
                 {"textEdit", {{"range", range}, {"newText", choices[i].sWord}}}};
    if (!sDetail.empty()) item["detail"] = sDetail;
    items.push_back(item);
  }
  return {{"isIncomplete", false}, {"items", items}};
}

json CLspServer::hover(TLspDocument &document, const TLspPosition &at) {
  using robotconfig::model::TParmKind;
  const CLspText &text = *document.pText;
  if (at.nLine < 0 || size_t(at.nLine) >= text.lineCount()) return json(nullptr);
  const std::string_view sLine = text.line(size_t(at.nLine));
  const std::vector<TLineParm> parms = splitConfigLine(sLine);
  const size_t nByte = text.offsetOf(at, m_nEncoding) - text.offsetOf({at.nLine, 0}, m_nEncoding);
  const int nParm = parmAtByte(parms, nByte);
  // An empty parameter has no hover, even inside a slot.
  if (nParm < 0 || parms[size_t(nParm)].sText.empty()) return json(nullptr);
  const TLineParm &parm = parms[size_t(nParm)];
  const std::vector<std::string> texts = parmTexts(parms);
  const TParmKind nKind = robotconfig::model::parameterKind(texts, size_t(nParm));
  std::string sValue;
  // A keyword shows its parameter list: leading kinds A and B with repeating kind C give
  // "`Motor`(A, B, C, ...)". An unknown keyword gives no hover.
  if (nKind == TParmKind::kKeyword) {
    std::vector<TParmKind> leading;
    TParmKind nRest = TParmKind::kOther;
    if (!robotconfig::model::keywordParameters(parm.sText, leading, nRest)) return json(nullptr);
    std::string sParms;
    for (TParmKind nEach : leading) sParms += (sParms.empty() ? "" : ", ") + std::string(robotconfig::model::parmKindName(nEach));
    if (nRest != TParmKind::kOther)
      sParms += (sParms.empty() ? "" : ", ") + std::string(robotconfig::model::parmKindName(nRest)) + ", ...";
    sValue = "`" + parm.sText + "`(" + sParms + ")";
  } else {
    // Every other kind is described from the session's host configuration.
    sValue = sessionOf(document).withHost([&](const CHostRobotConfiguration &config) {
      return hoverText(config, texts, size_t(nParm), nKind);
    });
  }
  if (sValue.empty()) return json(nullptr);
  // The range covers the trimmed word, not the whole slot.
  const json range = {{"start", position({at.nLine, int(lspUnits(sLine.substr(0, parm.nStart), m_nEncoding))})},
                      {"end", position({at.nLine, int(lspUnits(sLine.substr(0, parm.nEnd), m_nEncoding))})}};
  return {{"contents", {{"kind", "markdown"}, {"value", sValue}}}, {"range", range}};
}

json CLspServer::documentSymbols(TLspDocument &document) {
  const CLspText &text = *document.pText;
  std::vector<std::pair<std::string, json>> groups;  // in the order of kSymbolGroups, settings last
  // Groups are created once each, in table order (Motors, Servos, Sensors, Controllers, Serial
  // ports, Drive), with Settings added last.
  for (const TSymbolGroup &group : kSymbolGroups)
    if (std::none_of(groups.begin(), groups.end(), [&](const auto &g) { return g.first == group.pzGroup; }))
      groups.emplace_back(group.pzGroup, json::array());
  groups.emplace_back(kOtherGroup, json::array());
  for (size_t nLine = 0; nLine < text.lineCount(); ++nLine) {
    const std::string_view sLine = text.line(nLine);
    const std::vector<TLineParm> parms = splitConfigLine(sLine);
    // Lines that are not configuration lines, or that have an empty keyword, are left out of the
    // outline.
    if (parms.empty() || parms[0].sText.empty()) continue;
    const char *pzGroup = kOtherGroup;
    for (const TSymbolGroup &group : kSymbolGroups)
      if (parms[0].sText == group.pzKeyword) pzGroup = group.pzGroup;
    // Comparing pointers is enough, since pzGroup is kOtherGroup itself unless the table matched.
    // Motor, Servo and Sensor lines are named by parameter 2 when it is non-empty; Hubs, Drive and
    // Serial-port lines, and devices without a name, are named by parameter 1.
    const bool bDevice = pzGroup != kOtherGroup;
    // A device is known by its name, else its port; a setting by its keyword.
    const TLineParm &named = bDevice && parms.size() > 2 && !parms[2].sText.empty() && parms[0].sText != "Hubs" &&
                                     pzGroup != std::string("Drive") && pzGroup != std::string("Serial ports")
                                 ? parms[2]
                                 : bDevice && parms.size() > 1 && !parms[1].sText.empty() ? parms[1] : parms[0];
    std::string sDetail;
    // The detail joins the other non-empty parameters with spaces: "Motor, port1, left, typeX" is
    // named "left" with the detail "Motor port1 typeX".
    for (size_t i = 0; i < parms.size(); ++i)
      if (&parms[i] != &named && !parms[i].sText.empty()) sDetail += (sDetail.empty() ? "" : " ") + parms[i].sText;
    const auto at = [&](size_t nByte) { return position({int(nLine), int(lspUnits(sLine.substr(0, nByte), m_nEncoding))}); };
    // range covers the whole line, and selectionRange only the naming word.
    json symbol = {{"name", named.sText},
                   {"detail", sDetail},
                   {"kind", bDevice ? kSymbolField : kSymbolConstant},
                   {"range", {{"start", at(0)}, {"end", at(sLine.size())}}},
                   {"selectionRange", {{"start", at(named.nStart)}, {"end", at(named.nEnd)}}}};
    for (auto &group : groups)
      if (group.first == pzGroup) group.second.push_back(symbol);
  }
  json symbols = json::array();
  for (auto &[sGroup, children] : groups) {
    // Groups without lines are left out. Children were added in line order, so a group runs from
    // its first child's start to its last child's end.
    if (children.empty()) continue;
    const json range = {{"start", children.front()["range"]["start"]}, {"end", children.back()["range"]["end"]}};
    symbols.push_back({{"name", sGroup},
                       {"kind", kSymbolNamespace},
                       {"range", range},
                       {"selectionRange", children.front()["selectionRange"]},
                       {"children", children}});
  }
  return symbols;
}
