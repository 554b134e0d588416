/*
 * Writes a sheet description as property list text and reads that text back with two regular
 * expressions, one for the frames and one for the metadata. The reader depends on the writer's key
 * order and fixed values, so a change to the output format must be made in both functions.
 */
#include "PlistSheet.h"

#include <regex>
#include <sstream>
#include <stdexcept>

namespace zuka::assets {

std::string writePlist(const SheetDescription& sheet) {
  std::ostringstream o;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<plist version=\"1.0\"><dict>\n"
    << " <key>frames</key><dict>\n";
  // A frame at (2, 3) of 64 x 48 is written as {{2,3},{64,48}}, and its sourceSize repeats
  // {64,48}.
  for (const SheetFrame& f : sheet.frames) {
    o << "  <key>" << f.name << "</key><dict>\n"
      << "   <key>frame</key><string>{{" << f.x << ',' << f.y << "},{" << f.w << ',' << f.h << "}}</string>\n"
      << "   <key>offset</key><string>{0,0}</string>\n"
      << "   <key>rotated</key><false/>\n"
      << "   <key>sourceSize</key><string>{" << f.w << ',' << f.h << "}</string>\n"
      << "  </dict>\n";
  }
  o << " </dict>\n"
    << " <key>metadata</key><dict>\n"
    << "  <key>format</key><integer>2</integer>\n"
    << "  <key>textureFileName</key><string>" << sheet.texture << "</string>\n"
    << "  <key>size</key><string>{" << sheet.width << ',' << sheet.height << "}</string>\n"
    << " </dict>\n"
    << "</dict></plist>\n";
  return o.str();
}

SheetDescription parsePlist(const std::string& xml) {
  SheetDescription sheet;
  // Groups 1 to 5 are the name, x, y, width and height, and 6 and 7 the source size. The outer
  // "frames" dictionary does not match, because a frame's name follows it where the pattern needs
  // the key "frame".
  const std::regex frameRe(
      R"(<key>([^<]+)</key><dict>\s*<key>frame</key><string>\{\{(-?\d+),(-?\d+)\},\{(\d+),(\d+)\}\}</string>\s*<key>offset</key><string>\{0,0\}</string>\s*<key>rotated</key><false/>\s*<key>sourceSize</key><string>\{(\d+),(\d+)\}</string>\s*</dict>)");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), frameRe); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    SheetFrame f{m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
    // The pattern accepts any two sizes, so their equality is checked here: a 64 x 48 frame with
    // source size {64,50} throws.
    if (std::stoi(m[6]) != f.w || std::stoi(m[7]) != f.h)
      throw std::runtime_error("frame " + f.name + ": source size differs from frame");
    sheet.frames.push_back(f);
  }
  std::smatch m;
  // Searched for separately, so a sheet without frames still parses as long as its metadata is
  // present.
  const std::regex metaRe(
      R"(<key>format</key><integer>2</integer>\s*<key>textureFileName</key><string>([^<]+)</string>\s*<key>size</key><string>\{(\d+),(\d+)\}</string>)");
  if (!std::regex_search(xml, m, metaRe)) throw std::runtime_error("sheet has no metadata");
  sheet.texture = m[1];
  sheet.width = std::stoi(m[2]);
  sheet.height = std::stoi(m[3]);
  return sheet;
}

}  // namespace zuka::assets
