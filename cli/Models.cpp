// robotcfg models and robotcfg save-model.
#include <cstdio>
#include <string>

#include "cli/CheckReport.h"
#include "cli/Commands.h"
#include "cli/ReadProgram.h"
#include "robotconfig/host/HostMessages.h"
#include "robotconfig/host/Platform.h"
#include "robotconfig/program/StandardModelList.h"

namespace {

// Prints the library's error boxes as the tool's own errors, while it lives.
class CErrorPrinter : public CHostMessageSink {
 public:
  CErrorPrinter() : m_pPrevious(setHostMessageSink(this)) {}
  ~CErrorPrinter() override { setHostMessageSink(m_pPrevious); }
  CErrorPrinter(const CErrorPrinter &) = delete;
  CErrorPrinter &operator=(const CErrorPrinter &) = delete;

  int showMessage(const THostMessage &message) override {
    std::fprintf(stderr, "robotcfg: %s\n", message.sText.toUtf8().c_str());
    ++m_nShown;
    return 1;
  }

  /// How many messages were printed.
  int shown() const { return m_nShown; }

 private:
  CHostMessageSink *m_pPrevious;
  int m_nShown = 0;
};

}  // namespace

int runModels(const TOptions &options) {
  if (!pStandardRobotModels) installHostStandardModelList();
  if (pStandardRobotModels->getNumbOfModels() == 0) {
    // An empty list would look like a failure to list; say so where a script's line count is not disturbed.
    const CPlatformType *pPlatform = getPlatformTypeForKind(options.nPlatformKind);
    std::fprintf(stderr, "robotcfg: the %s platform has no standard models\n",
                 pPlatform ? CString(pPlatform->pPlatformParms->pPlatformName).toUtf8().c_str() : "selected");
    return kExitOk;
  }
  CString sName;
  for (int n = 0; n < pStandardRobotModels->getNumbOfModels(); ++n) {
    pStandardRobotModels->getModelName(n, sName);
    std::printf("%s\n", sName.toUtf8().c_str());
  }
  return kExitOk;
}

int runSaveModel(const TOptions &options) {
  const std::string &sPath = options.files.front();
  const std::unique_ptr<robotconfig::session::CProgramSession> pSession = openProgram(sPath, options);
  if (!pSession) return kExitUsage;
  // A line the check refuses would be missing from the model, or be wrong in it.
  if (printProgramFindings(*pSession, sPath, options)) return kExitRejected;
  CHostRobotConfiguration config(pSession->configuration());
  // "-o -" writes the model to standard output, as a pipe expects, not to a file named "-".
  if (options.sOutputPath == "-") {
    const std::string sBytes = pSession->withHost([&config](const CHostRobotConfiguration &) {
      CString sText;
      config.buildSourceCodeForConfiguration(sText, true);
      return sText.toUtf8();
    });
    std::fwrite(sBytes.data(), 1, sBytes.size(), stdout);
    return kExitOk;
  }
  // The library's error box about the file is printed inside the session's host.
  const int nShown = pSession->withHost([&config, &options](const CHostRobotConfiguration &) {
    CErrorPrinter errors;
    if (config.SaveConfigurationAsModelFile(fileTypeRobotModel, CString::fromUtf8(options.sOutputPath))) return -1;
    return errors.shown();
  });
  if (nShown < 0) return kExitOk;
  if (nShown == 0) std::fprintf(stderr, "robotcfg: cannot write '%s'\n", options.sOutputPath.c_str());
  return kExitUsage;
}
