#pragma once
// The frames of the two sprite sheets: the settings icons, and the loading
// screen's logo star, ball and the seven letters of the studio name.

#include <map>
#include <memory>
#include <string>

#include "Canvas.h"

namespace zuka::assets {

// Every frame named by sheets(), by frame name. The logo star is sized from
// the letters so that the studio name stands centred under it.
std::map<std::string, std::unique_ptr<Canvas>> makeSheetFrames();

}  // namespace zuka::assets
