// SPDX-License-Identifier: MIT
// The canonical plan file.
#include "plans/plan_writer.h"

#include <string_view>

#include "plans/figures.h"

namespace plans {
namespace {

// A TOML basic string: quotation mark and backslash escaped, and every
// control character, which a basic string may not hold as it is.
void AppendString(std::string& toml, std::string_view text) {
  toml += '"';
  for (const char c : text) {
    // Plain char may be signed, so a UTF-8 byte of 0x80 or more could compare below 0x20 and give
    // a negative index into kHex; the unsigned copy prevents both.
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

// The figure's text goes out bare, neither quoted nor escaped nor checked, so a text that is not a
// figure would break the line.
void AppendFigure(std::string& toml, std::string_view key, const Figure& figure) {
  toml += key;
  toml += " = ";
  toml += figure.text;
  toml += '\n';
}

// Keys come out in the order of kFigures, so reordering that table changes the canonical bytes.
// The caller writes the section's header first.
void AppendFileFigures(std::string& toml, Section section, const PlanFile& file) {
  for (const FigureInfo& info : kFigures) {
    if (info.section == section) AppendFigure(toml, info.key, FileFigure(info, file));
  }
}

void AppendPlanFigures(std::string& toml, Section section, const Plan& plan) {
  for (const FigureInfo& info : kFigures) {
    if (info.section == section) AppendFigure(toml, info.key, PlanFigure(info, plan));
  }
}

// [plan.billing] after the plan's own keys, in the order of kBilledFigures.
void AppendBilling(std::string& toml, const Billing& billing) {
  toml += "[plan.billing]\n";
  for (const BilledFigureInfo& info : kBilledFigures) {
    if (info.section == Section::kBilling) AppendFigure(toml, info.key, BillingFigure(info, billing));
  }
}

// A package, after [plan.prices]: its directions in direction order.
void AppendPackage(std::string& toml, const Package& package) {
  toml += "[[plan.package]]\n";
  for (const BilledFigureInfo& info : kBilledFigures) {
    if (info.section == Section::kPackage) AppendFigure(toml, info.key, PackageFigure(info, package));
  }
  toml += "covers = [";
  // Empty until one direction is written, so skipped ones leave no stray comma: with only the
  // second and fourth covered there is one ", ", and with none the array is [].
  const char* separator = "";
  for (std::size_t i = 0; i < kDirectionKeys.size(); ++i) {
    if (!package.covers[i]) continue;
    toml += separator;
    AppendString(toml, kDirectionKeys[i]);
    separator = ", ";
  }
  toml += package.carryOver ? "]\ncarry_over = true\n" : "]\ncarry_over = false\n";
}

enum class DefaultLongSeconds { kWritten, kLeftOut };

std::string UsageText(const PlanFile& file, DefaultLongSeconds defaultLongSeconds) {
  std::string toml = "[usage]\n";
  AppendFileFigures(toml, Section::kUsage, file);
  const Figure& longSeconds = file.usage.longSeconds;
  // Texts are compared, not values, so a default spelled differently is still written out.
  if (defaultLongSeconds == DefaultLongSeconds::kWritten || longSeconds.text != kDefaultFigure) {
    AppendFigure(toml, kLongSecondsKey, longSeconds);
  }
  toml += "\n[usage.shares]\n";
  AppendFileFigures(toml, Section::kShares, file);
  return toml;
}

}  // namespace

std::string WriteUsageText(const PlanFile& file) { return UsageText(file, DefaultLongSeconds::kWritten); }

std::string WritePlanText(const PlanFile& file) {
  std::string toml;
  // These must precede the first header, since TOML gives each key to the table opened last.
  AppendFileFigures(toml, Section::kTop, file);
  toml += '\n';
  toml += UsageText(file, DefaultLongSeconds::kLeftOut);
  for (const Plan& plan : file.plans) {
    toml += "\n[[plan]]\nname = ";
    AppendString(toml, plan.name);
    toml += '\n';
    AppendPlanFigures(toml, Section::kPlan, plan);
    // billed() must imply that billing holds a value, as it is dereferenced below. fee_period is
    // the plan's own key and so has to come before [plan.billing].
    if (plan.billed()) {
      toml += "fee_period = ";
      // The enumerator's value is the index, so kFeePeriodWords must keep the enum's order.
      AppendString(toml, kFeePeriodWords[static_cast<std::size_t>(plan.feePeriod)]);
      toml += '\n';
      AppendBilling(toml, *plan.billing);
    } else {
      toml += plan.perSecond ? "per_second = true\n" : "per_second = false\n";
    }
    toml += "[plan.prices]\n";
    AppendPlanFigures(toml, Section::kPrices, plan);
    for (const Package& package : plan.packages) AppendPackage(toml, package);
  }
  return toml;
}

}  // namespace plans
