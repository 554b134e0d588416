/*
 * Names are matched exactly, case included, and each match calls one bridge function.
 */
#include "hosts/HostCallbacks.h"

#include "bridge/HelperClass.h"

namespace zuka {

void callHostCallback(const std::string& name) {
  if (name == "volumeOff")
    volumeOff();
  else if (name == "volumeOn")
    volumeOn();
  else if (name == "saveShareCallback")
    saveShareCallback();
}

}  // namespace zuka
