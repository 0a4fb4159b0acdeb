// Where the parameters of a "#pragma config(" line stand in its bytes, also
// while it is being typed (no ')' yet, a parameter half written), for
// completion, hover and the outline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TLineParm {
  std::string sText;   ///< the parameter without surrounding blanks
  size_t nStart = 0;   ///< byte offset of its first character in the line
  size_t nEnd = 0;     ///< byte offset after its last character
  size_t nSlotStart = 0;  ///< byte offset after the '(' or ',' that opens it
  size_t nSlotEnd = 0;    ///< byte offset of the ',' or ')' that closes it (or the line's end)
};

/// The parameters of a configuration line, parameter 0 the keyword; empty
/// when the line is no "#pragma config(" line.
std::vector<TLineParm> splitConfigLine(std::string_view sLine);

/// Index of the parameter whose slot holds byte `nByte`; -1 when none does
/// (before the '(' or after the ')').
int parmAtByte(const std::vector<TLineParm> &parms, size_t nByte);

/// The texts of the parameters, for the model's lookups.
std::vector<std::string> parmTexts(const std::vector<TLineParm> &parms);
