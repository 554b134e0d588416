#pragma once
// Moved: the screen test bed lives in testbed/.
#include "testbed/ScreenBed.h"
