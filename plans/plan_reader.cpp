// The plan file's schema over the TOML document that toml++ reads.
#include "plans/plan_reader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "plans/figure_text.h"
#include "plans/source_text.h"
#include "plans/toml_document.h"

namespace plans {
namespace {

using namespace std::string_view_literals;

constexpr std::array kTopKeys = {"rate"sv, "usage"sv, "plan"sv};
constexpr std::array kUsageKeys = {"minutes"sv, "short_share"sv, "short_seconds"sv, "shares"sv};
constexpr std::array kPlanKeys = {"name"sv, "fee"sv, "per_second"sv, "prices"sv};

SourcePosition PositionOf(const toml::source_position& position) {
  return {static_cast<int>(position.line), static_cast<int>(position.column)};
}

// "a string", "an array", ... for the messages.
std::string_view TypeName(toml::node_type type) {
  switch (type) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a float";
    case toml::node_type::boolean: return "a boolean";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date-time";
    case toml::node_type::none: break;
  }
  return "nothing";
}

std::string Decimal(int number) {
  char digits[16];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// (Appended rather than added up: GCC 12 at -O3 warns wrongly of overlap
// in "\"" + std::string.)
std::string Quoted(std::string_view key) {
  std::string quoted(1, '"');
  quoted += key;
  quoted += '"';
  return quoted;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : source_(text) {}

  ReadResult Read(const toml::table& root) {
    ReadResult result;
    CheckKeys(root, kTopKeys, "at the top level");
    ReadFigure(root, "rate", "at the top level", true, result.file.rate);
    if (const toml::table* usage = Table(root, "usage", "at the top level")) {
      ReadUsage(*usage, result.file.usage);
    }
    ReadPlans(root, result.file);
    if (sharesRead_ && SharesNot100(result.file)) {
      Error(result.file.usage.sharesPosition, "the shares do not add up to exactly 100");
    }
    std::stable_sort(errors_.begin(), errors_.end(), [](const Diagnostic& a, const Diagnostic& b) {
      return std::pair(a.position.line, a.position.column) < std::pair(b.position.line, b.position.column);
    });
    result.errors = std::move(errors_);
    return result;
  }

 private:
  void Error(SourcePosition position, std::string message) {
    errors_.push_back({position, std::move(message)});
  }

  void CheckKeys(const toml::table& table, std::span<const std::string_view> known, std::string_view where) {
    for (const auto& [key, value] : table) {
      if (std::find(known.begin(), known.end(), key.str()) == known.end()) {
        Error(PositionOf(key.source().begin), "unknown key " + Quoted(key.str()) + " " + std::string(where));
      }
    }
  }

  // The node under `key`; reports it missing when `required`.
  const toml::node* Find(const toml::table& table, std::string_view key, std::string_view where, bool required) {
    const toml::node* node = table.get(key);
    if (!node && required) {
      Error(PositionOf(table.source().begin), "missing key " + Quoted(key) + " " + std::string(where));
    }
    return node;
  }

  void WrongType(const toml::node& node, std::string_view key, std::string_view wanted) {
    Error(PositionOf(node.source().begin),
          Quoted(key) + " must be " + std::string(wanted) + ", not " + std::string(TypeName(node.type())));
  }

  const toml::table* Table(const toml::table& parent, std::string_view key, std::string_view where) {
    const toml::node* node = Find(parent, key, where, true);
    if (!node) return nullptr;
    if (!node->is_table()) WrongType(*node, key, "a table");
    return node->as_table();
  }

  void ReadFigure(const toml::table& table, std::string_view key, std::string_view where, bool required,
                  Figure& figure) {
    const toml::node* node = Find(table, key, where, required);
    if (!node) return;
    const SourcePosition begin = PositionOf(node->source().begin);
    if (!node->is_integer() && !node->is_floating_point()) {
      WrongType(*node, key, "a number");
      return;
    }
    std::string text = FigureText(*node);
    if (!IsFigureText(text)) {
      Error(begin, Quoted(key) + " must be a finite number, not " + (text.empty() ? "this" : text));
      return;
    }
    figure = {std::move(text), begin};
  }

  // The figure's text as written, digit separators dropped; an integer
  // written in another base as its exact decimal.
  std::string FigureText(const toml::node& node) {
    const toml::source_region& region = node.source();
    const std::string_view written = source_.Between(PositionOf(region.begin), PositionOf(region.end));
    // The base is a two-bit field: binary 1, octal 2, hexadecimal 3.
    const toml::value<std::int64_t>* integer = node.as_integer();
    if (integer && (integer->flags() & toml::value_flags::format_as_hexadecimal) != toml::value_flags::none) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, integer->get()).ptr;
      return std::string(digits, end);
    }
    std::string text;
    text.reserve(written.size());
    for (const char c : written) {
      if (c != '_') text += c;
    }
    return text;
  }

  // The six figures of [usage.shares] or [plan.prices]; false when one of
  // them could not be read.
  bool ReadDirections(const toml::table& parent, std::string_view key, std::string_view where,
                      std::string_view inTable, DirectionFigures& figures, SourcePosition& position) {
    const std::size_t before = errors_.size();
    const toml::table* table = Table(parent, key, where);
    if (!table) return false;
    position = PositionOf(table->source().begin);
    CheckKeys(*table, kDirectionKeys, inTable);
    for (std::size_t i = 0; i < kDirectionKeys.size(); ++i) {
      ReadFigure(*table, kDirectionKeys[i], inTable, true, figures[i]);
    }
    return errors_.size() == before;
  }

  void ReadUsage(const toml::table& table, Usage& usage) {
    constexpr std::string_view where = "in [usage]";
    usage.position = PositionOf(table.source().begin);
    CheckKeys(table, kUsageKeys, where);
    ReadFigure(table, "minutes", where, true, usage.minutes);
    ReadFigure(table, "short_share", where, false, usage.shortShare);
    ReadFigure(table, "short_seconds", where, false, usage.shortSeconds);
    sharesRead_ = ReadDirections(table, "shares", where, "in [usage.shares]", usage.shares, usage.sharesPosition);
  }

  void ReadPlans(const toml::table& root, PlanFile& file) {
    const toml::node* node = root.get("plan");
    const toml::array* plans = node ? node->as_array() : nullptr;
    if (node && !plans) {
      WrongType(*node, "plan", "an array of tables ([[plan]])");
      return;
    }
    if (!plans || plans->empty()) {
      const SourcePosition at = PositionOf((node ? node->source() : root.source()).begin);
      Error(at, "no plans: the file needs at least one [[plan]] table");
      return;
    }
    std::map<std::string, SourcePosition, std::less<>> names;
    for (const toml::node& element : *plans) {
      const toml::table* table = element.as_table();
      if (!table) {
        WrongType(element, "plan", "an array of tables ([[plan]])");
        continue;
      }
      Plan& plan = file.plans.emplace_back();
      ReadPlan(*table, plan);
      if (plan.name.empty()) continue;
      const auto [first, inserted] = names.try_emplace(plan.name, plan.position);
      if (!inserted) {
        Error(plan.position, "plan name " + Quoted(plan.name) + " is used already on line " +
                                 Decimal(first->second.line));
      }
    }
  }

  void ReadPlan(const toml::table& table, Plan& plan) {
    constexpr std::string_view where = "in [[plan]]";
    plan.position = PositionOf(table.source().begin);
    CheckKeys(table, kPlanKeys, where);
    if (const toml::node* name = Find(table, "name", where, true)) {
      if (!name->is_string()) {
        WrongType(*name, "name", "a string");
      } else if (name->as_string()->get().empty()) {
        Error(PositionOf(name->source().begin), "the plan name is empty");
      } else {
        plan.name = name->as_string()->get();
      }
    }
    ReadFigure(table, "fee", where, false, plan.fee);
    if (const toml::node* perSecond = Find(table, "per_second", where, false)) {
      if (!perSecond->is_boolean()) {
        WrongType(*perSecond, "per_second", "a boolean");
      } else {
        plan.perSecond = perSecond->as_boolean()->get();
      }
    }
    SourcePosition pricesPosition;
    ReadDirections(table, "prices", where, "in [plan.prices]", plan.prices, pricesPosition);
  }

  // The calculation's own share check. It comes before any other figure is
  // converted, so the shares are all it needs.
  static bool SharesNot100(const PlanFile& file) {
    calc::TPlanInputs inputs;
    for (std::size_t i = 0; i < inputs.Directions.size(); ++i) {
      inputs.Directions[i].ShareText = FigureToFieldText(file.usage.shares[i].text);
    }
    return calc::CalculatePlanCost(inputs).Kind == calc::pkSharesNot100;
  }

  SourceText source_;
  std::vector<Diagnostic> errors_;
  bool sharesRead_ = false;
};

// The parser's message with its own place.
ReadResult ParseError(const toml::parse_error& error) {
  ReadResult result;
  result.errors.push_back({PositionOf(error.source().begin), std::string(error.description())});
  return result;
}

}  // namespace

ReadResult ReadPlanText(std::string_view text) {
  toml::parse_result parsed = ParseTomlDocument(text);
  if (!parsed) return ParseError(parsed.error());
  return Reader(text).Read(parsed.table());
}

ReadResult ReadPlanFile(const std::string& path) {
  const auto fail = [](std::string message) {
    ReadResult result;
    result.errors.push_back({{}, std::move(message)});
    return result;
  };
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return fail(std::string("cannot open the file: ") + std::strerror(errno));
  std::string text;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    if (text.size() + got > kMaxPlanFileBytes) {
      static_assert(kMaxPlanFileBytes == 64 << 20, "the message names the limit");
      return fail("the file is larger than 64 MiB");
    }
    text.append(buffer, got);
  }
  if (std::ferror(file.get())) return fail(std::string("cannot read the file: ") + std::strerror(errno));
  return ReadPlanText(text);
}

std::string DiagnosticText(std::string_view fileName, const Diagnostic& diagnostic) {
  std::string text(fileName);
  if (diagnostic.position.line > 0) {
    text += ':' + Decimal(diagnostic.position.line) + ':' + Decimal(diagnostic.position.column);
  }
  return text + ": " + diagnostic.message;
}

}  // namespace plans
