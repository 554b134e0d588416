#pragma once
// The NOTICE shipped with the assets: which third-party sources the assets
// are made from, under which licence, with each package's copyright file.

#include <string>

namespace zuka::assets {

void writeNotice(const std::string& path);

}  // namespace zuka::assets
