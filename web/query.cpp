#include "web/query.h"

#include <algorithm>

namespace web {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decoded(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 &&
               HexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

PageArguments FromQuery(std::string_view query) {
  PageArguments a;
  if (query.starts_with("?")) query.remove_prefix(1);
  while (!query.empty()) {
    const size_t end = std::min(query.find('&'), query.size());
    const std::string_view part = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (const size_t eq = part.find('='); eq != std::string_view::npos) {
      const std::string name = Decoded(part.substr(0, eq));
      if (name.starts_with("TVT_")) a.settings.emplace_back(name, Decoded(part.substr(eq + 1)));
      continue;
    }
    for (char c : part)
      if (c == 'Q' || c == 'q' || c == 'E' || c == 'e')
        a.switches.push_back(std::string("/") + static_cast<char>(c & ~0x20));
  }
  return a;
}

}  // namespace web
