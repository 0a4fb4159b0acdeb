// Checks a program through a session, as `robotcfg check` does, and prints
// its findings, then the program as `robotcfg format` writes it.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "robotconfig/session/ProgramSession.h"

int main(int argc, char **argv) {
  if (argc < 2) return std::cerr << "usage: check_program PROGRAM [PLATFORM-KIND]\n", 2;
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  robotconfig::session::TSessionOptions options;
  options.selection.nPlatformKind = argc > 2 ? std::atoi(argv[2]) : 1;  // 1: NXT
  const robotconfig::session::CProgramSession session(bytes.str(), argv[1], options);
  for (const TFinding &finding : session.findings())
    std::cout << finding.nLine << ':' << finding.nColumn << ": " << severityWord(finding.nSeverity) << ": "
              << finding.sMessage << " [" << finding.code() << "]\n";
  std::string sFormatted, sWhy;
  if (!session.formattedText(sFormatted, sWhy)) return std::cout << sWhy << '\n', 1;
  std::cout << sFormatted;
  return 0;
}
