// Colour on a terminal: --color=auto|always|never, and NO_COLOR.
#pragma once


#include "cli/Options.h"

/// Decides whether standard output and standard error are coloured: always,
/// never, or (auto) when the stream is a terminal and NO_COLOR is unset or empty.
void setColorWhen(TColorWhen nWhen);

/// True when standard output is coloured.
bool bColourStdout();
/// True when standard error is coloured.
bool bColourStderr();
