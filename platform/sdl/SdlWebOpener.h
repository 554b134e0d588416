#pragma once
// Shows web pages in the user's browser. Only web addresses are handed on, so a string
// from the game can never make the system open a local file or another program. In the
// browser build the page opens them in a new tab when the browser allows it: at once
// within a user activation, else at the end of the touch under way (hosts/web/page.js).

#include <string>
#include <string_view>

#include "platform/core/Services.h"

namespace zuka {

class SdlWebOpener : public WebOpener {
 public:
  // `diagnostics` must outlive this object.
  explicit SdlWebOpener(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  // Opens http and https addresses; anything else, or a failure, is a warning.
  void open(const std::string& address) override;

 private:
  Diagnostics& diagnostics_;
};

// True for an http:// or https:// address (scheme in any case) with a host after it,
// and no spaces or control characters anywhere.
bool isWebAddress(std::string_view address);

}  // namespace zuka
