// Tokenizes arbitrary bytes as one source line and checks the token limits,
// the spans of the scan, and that classifying the bytes gives the same type.
#include <string_view>

#include "robotconfig/core/LineScan.h"
#include "fuzz/FuzzSupport.h"

// Runs the tokenizer, the line scan and the byte classifier on the same input, and requires all
// three to give the same line type.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  const CString sLine = CString::fromUtf8(bytes);
  TTokenizedConfigParms parms;
  const TTokenizedLineType nType = CRobotConfigurationBasic::nTokenizeLine(sLine, parms);
  fuzzCheck(nType >= lineTypeBlank && nType <= lineTypeNoTokens, "line type in range");
  TTokenizedConfigParms scanned;
  TLineScan scan, byteScan;
  fuzzCheck(scanSourceLine(sLine, scanned, scan) == nType, "the scan is the tokenizer");
  fuzzCheck(classifySourceBytes(bytes, byteScan) == nType, "bytes classify as their decoded line");
  // Each span must start after the previous one ended, so, starting from 0, the first span begins
  // at column 1 or later, and no span overlaps another or runs past the line's length.
  int nEndBefore = 0;
  for (int n = 0; n < scan.nTokens; ++n) {
    const TTokenSpan &span = scan.spans[size_t(n)];
    fuzzCheck(span.nFirstColumn > nEndBefore && span.nLastColumn <= sLine.GetLength(), "spans in order on the line");
    nEndBefore = span.nLastColumn;
  }
  if (nType == lineTypeConfigPragma || nType == lineTypeMarkerComment) {
    fuzzCheck(parms.nNumbOfParms >= 1 && parms.nNumbOfParms <= kMaxConfigTokens, "token count in range");
    for (const CString &sToken : parms.sParms) fuzzCheck(sToken.GetLength() <= kMaxConfigTokenLength, "token length");
  }
  return 0;
}
