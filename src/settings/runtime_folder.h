#pragma once

namespace varmok {

// Without XDG_RUNTIME_DIR (a root shell, a service, a CI job) Qt picks /tmp/runtime-USER
// itself and warns about it on standard error at every start. This makes that same folder
// (mode 0700) and names it in the environment first, so that the programs start quietly; a
// folder that is not the user's own is left to Qt to report. Call it before the application
// object is made.
void PrepareRuntimeFolder();

}  // namespace varmok
