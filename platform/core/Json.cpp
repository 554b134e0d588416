/*
 * Builds JSON text by appending to one string as the calls arrive; no tree is kept. Before a key,
 * a value or an opening bracket, separate() decides whether a comma is due, using a stack with one
 * flag per open container. Calls must therefore come in JSON order: inside an object a key before
 * its value, and an end for each begin. Text passes through appendJsonString, which escapes it and
 * replaces malformed bytes.
 */
#include "platform/core/Json.h"

#include <cmath>
#include <cstdint>

#include "platform/core/NumberText.h"

namespace zuka {

namespace {
// The length of the well-formed UTF-8 sequence at s[i] (no overlong form, no surrogate,
// nothing past U+10FFFF), or 0 when there is none.
std::size_t utf8Length(std::string_view s, std::size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  std::uint32_t cp = 0, least = 0;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, cp = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text counts as malformed; this also keeps the loop
  // below inside the view.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // E0 80 80 decodes to 0, below the least 0x800 for three bytes, so it is refused as overlong; ED
  // A0 80 gives 0xD800, a surrogate.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}
}  // namespace

void appendJsonString(std::string& out, std::string_view s) {
  out.push_back('"');
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80) {
      // Text from outside (a file name, a stored setting) may be any bytes; a trace is
      // UTF-8 whatever it holds, each stray byte standing as U+FFFD.
      const std::size_t n = utf8Length(s, i);
      if (n == 0) {
        out += "\xEF\xBF\xBD";
      } else {
        out.append(s.substr(i, n));
        // The loop's own ++i makes the last step, so a three-byte sequence adds only 2 here.
        i += n - 1;
      }
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char hex[] = "0123456789abcdef";
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void JsonWriter::separate() {
  // The value after a key takes no comma; the container's flag was already cleared when the key
  // was written.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_.push_back(',');
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_.push_back('{');
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  out_.push_back('}');
  // Drops the flag pushed by beginObject(), so a container must be open: pop_back() on an empty
  // vector is undefined.
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  separate();
  out_.push_back('[');
  first_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  out_.push_back(']');
  first_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
  separate();
  appendJsonString(out_, k);
  out_.push_back(':');
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
  separate();
  appendJsonString(out_, s);
  return *this;
}

JsonWriter& JsonWriter::value(bool b) {
  separate();
  out_ += b ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::value(std::int64_t v) {
  separate();
  out_ += std::to_string(v);
  return *this;
}

namespace {
template <class F>
void appendNumber(std::string& out, F v) {
  if (!std::isfinite(v)) {
    out += "null";  // JSON has no infinities
    return;
  }
  if (v == 0) v = 0;  // no "-0"
  out += shortestText(v);
}
}  // namespace

JsonWriter& JsonWriter::value(float v) {
  separate();
  appendNumber(out_, v);
  return *this;
}

JsonWriter& JsonWriter::value(double v) {
  separate();
  appendNumber(out_, v);
  return *this;
}

JsonWriter& JsonWriter::value(Vec2 p) { return beginObject().field("x", p.x).field("y", p.y).endObject(); }

JsonWriter& JsonWriter::value(Size s) {
  return beginObject().field("width", s.width).field("height", s.height).endObject();
}

JsonWriter& JsonWriter::value(Color3B c) {
  return beginArray().value(int{c.r}).value(int{c.g}).value(int{c.b}).endArray();
}

JsonWriter& JsonWriter::raw(std::string_view text) {
  // The text counts as one element here, so it must be one complete JSON value.
  separate();
  out_ += text;
  return *this;
}

}  // namespace zuka
