#pragma once
// Runs the whole game without a window on virtual time: plays a script of touches,
// keys and lifecycle events frame by frame and writes the trace. The same script,
// frame, seed and store give the same trace, byte for byte.

#include <string>

#include "hosts/Flags.h"

namespace zuka {

// Returns the process exit status: 0 done, 2 a bad script (named on `errors`), 1 when
// the trace cannot be written.
int runHeadless(const Options& options, const std::string& assetFolder);

}  // namespace zuka
