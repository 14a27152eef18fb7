// The canonical plan file.
#include "plans/plan_writer.h"

#include <string_view>

namespace plans {
namespace {

// A TOML basic string: quotation mark and backslash escaped, and every
// control character, which a basic string may not hold as it is.
void AppendString(std::string& toml, std::string_view text) {
  toml += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': toml += "\\\""; break;
      case '\\': toml += "\\\\"; break;
      case '\b': toml += "\\b"; break;
      case '\t': toml += "\\t"; break;
      case '\n': toml += "\\n"; break;
      case '\f': toml += "\\f"; break;
      case '\r': toml += "\\r"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          constexpr std::string_view kHex = "0123456789ABCDEF";
          toml += "\\u00";
          toml += kHex[byte >> 4];
          toml += kHex[byte & 0xF];
        } else {
          toml += c;
        }
    }
  }
  toml += '"';
}

void AppendFigure(std::string& toml, std::string_view key, const Figure& figure) {
  toml += key;
  toml += " = ";
  toml += figure.text;
  toml += '\n';
}

void AppendDirections(std::string& toml, std::string_view header, const DirectionFigures& figures) {
  toml += header;
  toml += '\n';
  for (std::size_t i = 0; i < figures.size(); ++i) AppendFigure(toml, kDirectionKeys[i], figures[i]);
}

}  // namespace

std::string WritePlanText(const PlanFile& file) {
  std::string toml;
  AppendFigure(toml, "rate", file.rate);
  toml += "\n[usage]\n";
  AppendFigure(toml, "minutes", file.usage.minutes);
  AppendFigure(toml, "short_share", file.usage.shortShare);
  AppendFigure(toml, "short_seconds", file.usage.shortSeconds);
  toml += '\n';
  AppendDirections(toml, "[usage.shares]", file.usage.shares);
  for (const Plan& plan : file.plans) {
    toml += "\n[[plan]]\nname = ";
    AppendString(toml, plan.name);
    toml += '\n';
    AppendFigure(toml, "fee", plan.fee);
    toml += plan.perSecond ? "per_second = true\n" : "per_second = false\n";
    AppendDirections(toml, "[plan.prices]", plan.prices);
  }
  return toml;
}

}  // namespace plans
