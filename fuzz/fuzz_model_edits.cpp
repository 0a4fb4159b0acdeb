// Applies an arbitrary JSON list of edits to a program through a session: the
// list is refused as a whole or applied; an applied list leaves a program that
// checks clean and is already in its written form, and the document of any
// configuration is well formed.
#include "fuzz/FuzzSupport.h"
#include "robotconfig/model/ConfigurationDocument.h"
#include "robotconfig/model/ConfigurationEdits.h"
#include "robotconfig/model/WiringPicture.h"
#include "robotconfig/session/ProgramSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  CCapturingMessageSink messages;
  robotconfig::session::TSessionOptions options;
  options.selection = hostSelectionFromInput(data, size);
  std::vector<robotconfig::model::TEdit> edits;
  std::string sError;
  if (!robotconfig::model::parseEditList(std::string(reinterpret_cast<const char *>(data), size), edits, sError)) {
    fuzzCheck(!sError.empty() && edits.empty(), "a refused list says why and gives no edits");
    return 0;
  }
  robotconfig::session::CProgramSession session("", "", options);
  const std::vector<std::string> refused = session.applyEdits(edits);
  if (!refused.empty()) {
    fuzzCheck(session.editCount() == 0, "refused edits change nothing");
    return 0;
  }
  fuzzCheck(session.editCount() == 1 && session.bWritable(), "applied edits leave a program that is written");
  std::string sFormatted, sWhy;
  fuzzCheck(session.formattedText(sFormatted, sWhy) && sFormatted == session.text().bytes(),
            "an edited program is in its written form");
  const nlohmann::ordered_json doc = session.withHost([](const CHostRobotConfiguration &config) {
    return robotconfig::model::configurationDocument(config, {true, true});
  });
  fuzzCheck(doc.contains("motors") && !robotconfig::model::wiringPicture(doc).empty(), "the document is drawn");
  return 0;
}
