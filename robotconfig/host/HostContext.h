// Layer host: what a front end chooses for one program before the library reads it.
#pragma once

#include "robotconfig/host/DeviceTypes.h"

/// The platform, board and controller toggle a program is read with.
struct THostSelection {
  int nPlatformKind = 1;                   ///< 0..14
  TControllerBoardType nBoard = -1;        ///< -1: the platform's default board
  bool bExternalControllers = false;       ///< "External Motor/Servo Controllers"
};
