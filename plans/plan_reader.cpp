// SPDX-License-Identifier: MIT
// The plan file's schema over the TOML document that toml++ reads.
#include "plans/plan_reader.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/file_bytes.h"
#include "plans/figure_text.h"
#include "plans/figures.h"
#include "plans/key_depth.h"
#include "plans/source_text.h"
#include "plans/toml_document.h"

namespace plans {
namespace {

using namespace std::string_view_literals;

// The keys of each Section besides its figures.
constexpr std::array kTopKeys = {"usage"sv, "plan"sv};
constexpr std::array kUsageKeys = {"shares"sv};
constexpr std::array kPlanKeys = {"name"sv, "per_second"sv, "prices"sv, "fee_period"sv, "billing"sv, "package"sv};
constexpr std::array kPackageKeys = {"covers"sv, "carry_over"sv};
// Indexed by the numeric value of Section, so the entries must stand in the order of that enum. An
// empty entry means that the section has no keys besides its figures, which IsKnownKey finds
// through FindRange.
constexpr std::array<std::span<const std::string_view>, 7> kOtherKeys = {kTopKeys, kUsageKeys, {},          kPlanKeys,
                                                                         {},       {},         kPackageKeys};
// The keys of a [[plan]] that only a billed plan may hold.
constexpr std::array kBilledPlanKeys = {"fee_period"sv, "package"sv};

bool IsKnownKey(Section section, std::string_view key) {
  const std::span<const std::string_view> others = kOtherKeys[static_cast<std::size_t>(section)];
  return FindRange(section, key) || std::find(others.begin(), others.end(), key) != others.end();
}

SourcePosition PositionOf(const toml::source_position& position) {
  return {static_cast<int>(position.line), static_cast<int>(position.column)};
}

ValueType TypeOf(toml::node_type type) {
  switch (type) {
    case toml::node_type::table: return ValueType::kTable;
    case toml::node_type::array: return ValueType::kArray;
    case toml::node_type::string: return ValueType::kString;
    case toml::node_type::integer: return ValueType::kInteger;
    case toml::node_type::floating_point: return ValueType::kFloat;
    case toml::node_type::boolean: return ValueType::kBoolean;
    case toml::node_type::date: return ValueType::kDate;
    case toml::node_type::time: return ValueType::kTime;
    case toml::node_type::date_time: return ValueType::kDateTime;
    case toml::node_type::none: break;
  }
  return ValueType::kNothing;
}

// Fills a PlanFile from parsed tables and collects the errors instead of stopping at the first: a
// value that fails its check is reported, its field keeps its default, and reading goes on. A
// Reader keeps state between calls (the errors, whether the shares were read, the package it is
// in), so each piece of a document gets its own. It holds only a reference to the source text,
// which must outlive it.
class Reader {
 public:
  explicit Reader(const SourceText& source) : source_(source) {}

  // A whole document, or the first piece of one.
  void Read(const toml::table& root, PlanFile& file) {
    CheckKeys(root, Section::kTop);
    ReadFileFigures(root, Section::kTop, file);
    if (const toml::table* usage = Table(root, "usage", Section::kTop)) {
      ReadUsage(*usage, file);
    }
    ReadPlans(root, file);
    // The sum is checked only when every share was read without an error. Otherwise a share left
    // at its default would bring a second error that merely follows from the first.
    if (sharesRead_ && SharesNot100(file)) {
      Error({file.usage.sharesPosition, DiagnosticKind::kSharesNot100});
    }
  }

  // A later piece: plan tables only.
  void ReadMorePlans(const toml::table& root, PlanFile& file) { ReadPlans(root, file); }

  // Each name once in the file: after all its plans are read.
  void CheckNames(const PlanFile& file) {
    // The keys are views into the plans' own names, so file.plans must not change while the map is
    // in use.
    std::unordered_map<std::string_view, SourcePosition> names;
    names.reserve(file.plans.size());
    for (const Plan& plan : file.plans) {
      // A plan without a usable name was reported when it was read; two of them are not repeats of
      // each other.
      if (plan.name.empty()) continue;
      const auto [first, inserted] = names.try_emplace(plan.name, plan.position);
      if (!inserted) {
        Diagnostic error{plan.position, DiagnosticKind::kRepeatedName, Section::kPlan, "name", plan.name};
        error.number = first->second.line;
        Error(std::move(error));
      }
    }
  }

  // Moves the list out, so it is the last call made on a Reader.
  std::vector<Diagnostic> TakeErrors() { return std::move(errors_); }

 private:
  void Error(Diagnostic diagnostic) {
    // element_ is above 0 only while ReadPackages runs its loop. Errors raised at any depth below
    // it thus get the package's number and the plan's name without passing them down.
    if (element_ > 0) {
      diagnostic.element = element_;
      diagnostic.plan = elementPlan_;
    }
    errors_.push_back(std::move(diagnostic));
  }

  // `kind` at the key `key` of `table`, which holds it.
  void KeyError(const toml::table& table, std::string_view key, DiagnosticKind kind) {
    // The key must be there, since the iterator is used without a test for the end; callers look
    // it up first.
    const auto at = table.find(key);
    Error({PositionOf(at->first.source().begin), kind, Section::kPlan, std::string(key)});
  }

  void CheckKeys(const toml::table& table, Section section) {
    for (const auto& [key, value] : table) {
      if (!IsKnownKey(section, key.str())) {
        Error({PositionOf(key.source().begin), DiagnosticKind::kUnknownKey, section, std::string(key.str())});
      }
    }
  }

  // The node under `key`; reports it missing when `required`.
  const toml::node* Find(const toml::table& table, std::string_view key, Section section, bool required) {
    const toml::node* node = table.get(key);
    if (!node && required) {
      // A missing key has no place of its own, so the error points at the start of the table that
      // lacks it.
      Error({PositionOf(table.source().begin), DiagnosticKind::kMissingKey, section, std::string(key)});
    }
    return node;
  }

  void WrongType(const toml::node& node, std::string_view key, Section section, ValueType wanted) {
    Diagnostic error{PositionOf(node.source().begin), DiagnosticKind::kWrongType, section, std::string(key)};
    error.wanted = wanted;
    error.found = TypeOf(node.type());
    Error(std::move(error));
  }

  // Gives null both for a missing key and for a value that is not a table. Either has been
  // reported by then, so callers need only skip the table.
  const toml::table* Table(const toml::table& parent, std::string_view key, Section section) {
    const toml::node* node = Find(parent, key, section, true);
    if (!node) return nullptr;
    if (!node->is_table()) WrongType(*node, key, section, ValueType::kTable);
    return node->as_table();
  }

  // The figure under `key`, checked against `range`; an integer only when
  // `whole`.
  void ReadNumber(const toml::table& table, std::string_view key, Section section, bool required,
                  const FigureRange& range, bool whole, Figure& figure) {
    const toml::node* node = Find(table, key, section, required);
    if (!node) return;
    const SourcePosition begin = PositionOf(node->source().begin);
    // An integer always passes, a float only where fractions are allowed: a fee may be 300 or
    // 300.5, but a billing step of 60.0 is a wrong type.
    if (!node->is_integer() && (whole || !node->is_floating_point())) {
      WrongType(*node, key, section, whole ? ValueType::kInteger : ValueType::kNumber);
      return;
    }
    std::string text = FigureText(*node);
    // To the parser inf and nan are floats as well, so the type check above lets them through to
    // this one.
    if (!IsFigureText(text)) {
      Error({begin, DiagnosticKind::kNotFinite, section, std::string(key), std::move(text)});
      return;
    }
    if (!InRange(text, range)) {
      Error({begin, DiagnosticKind::kOutOfRange, section, std::string(key), std::move(text)});
      return;
    }
    // Stored only after every check has passed; on any earlier return the figure keeps the text
    // and position it had.
    figure = {std::move(text), begin};
  }

  void ReadFigure(const toml::table& table, const FigureInfo& info, Figure& figure) {
    ReadNumber(table, info.key, info.section, info.required, info.range, false, figure);
  }

  // The whole-number figures of a billed plan's table in `section`.
  template <typename Terms>
  void ReadBilledFigures(const toml::table& table, Section section, Terms& terms) {
    for (const BilledFigureInfo& info : kBilledFigures) {
      // `section` and Terms must belong together: entries are chosen by section, but the accessor
      // by type. kBilling goes with Billing, kPackage with Package.
      if (info.section != section) continue;
      Figure* figure = nullptr;
      if constexpr (std::is_same_v<Terms, Billing>) {
        figure = &info.ofBilling(terms);
      } else {
        figure = &info.ofPackage(terms);
      }
      ReadNumber(table, info.key, info.section, info.required, info.range, true, *figure);
    }
  }

  void ReadFileFigures(const toml::table& table, Section section, PlanFile& file) {
    for (const FigureInfo& info : kFigures) {
      // ofFile is called only on entries of the wanted section, so the section passed in must be
      // one whose figures lie in the file and not in a plan.
      if (info.section == section) ReadFigure(table, info, info.ofFile(file));
    }
  }

  void ReadPlanFigures(const toml::table& table, Section section, Plan& plan) {
    for (const FigureInfo& info : kFigures) {
      if (info.section == section) ReadFigure(table, info, info.ofPlan(plan));
    }
  }

  // The figure's text as written, digit separators dropped; an integer
  // written in another base as its exact decimal.
  std::string FigureText(const toml::node& node) {
    const toml::source_region& region = node.source();
    // The node's positions are looked up in the text source_ was built on, which is the whole
    // document even when the node comes from a later piece. They must therefore count from the
    // start of the document.
    const std::string_view written = source_.Between(PositionOf(region.begin), PositionOf(region.end));
    // The base is a two-bit field: binary 1, octal 2, hexadecimal 3.
    const toml::value<std::int64_t>* integer = node.as_integer();
    // Hexadecimal's 3 has both bits set, so masking with it catches all three bases in one test:
    // 0x1F becomes "31" and 0b101 becomes "5".
    if (integer && (integer->flags() & toml::value_flags::format_as_hexadecimal) != toml::value_flags::none) {
      // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
      // cannot run out of room and its error code is not looked at.
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, integer->get()).ptr;
      return std::string(digits, end);
    }
    std::string text;
    text.reserve(written.size());
    for (const char c : written) {
      // 1_000.50 becomes "1000.50": the trailing zero stays, as it would not if the parsed number
      // were printed again.
      if (c != '_') text += c;
    }
    return text;
  }

  // The table [usage.shares] or [plan.prices] under `parent`, checked; its
  // figures are read by the caller.
  const toml::table* DirectionsTable(const toml::table& parent, std::string_view key, Section parentSection,
                                     Section section, SourcePosition& position) {
    const toml::table* table = Table(parent, key, parentSection);
    if (!table) return nullptr;
    // Set only when the table exists; otherwise the caller's position stays as it was.
    position = PositionOf(table->source().begin);
    CheckKeys(*table, section);
    return table;
  }

  void ReadUsage(const toml::table& table, PlanFile& file) {
    Usage& usage = file.usage;
    usage.position = PositionOf(table.source().begin);
    CheckKeys(table, Section::kUsage);
    ReadFileFigures(table, Section::kUsage, file);
    ReadFigure(table, kLongSecondsFigure, file.usage.longSeconds);
    // If the count is the same after the shares are read, the table was there and had no error. An
    // unknown key in it counts too, because a misspelt share would also spoil the sum.
    const std::size_t before = errors_.size();
    if (const toml::table* shares =
            DirectionsTable(table, "shares", Section::kUsage, Section::kShares, usage.sharesPosition)) {
      ReadFileFigures(*shares, Section::kShares, file);
      sharesRead_ = errors_.size() == before;
    }
  }

  void ReadPlans(const toml::table& root, PlanFile& file) {
    const toml::node* node = root.get("plan");
    const toml::array* plans = node ? node->as_array() : nullptr;
    // A value that is no array, such as a single [plan] table, is a wrong type; a missing key goes
    // on to the next check.
    if (node && !plans) {
      WrongType(*node, "plan", Section::kTop, ValueType::kPlanTables);
      return;
    }
    if (!plans || plans->empty()) {
      // A missing key and an empty array give the same error, placed at the array if there is one
      // and at the start of the document if not.
      const SourcePosition at = PositionOf((node ? node->source() : root.source()).begin);
      Error({at, DiagnosticKind::kNoPlans});
      return;
    }
    // At once: grown plan by plan, the plans would for a moment take twice
    // their room.
    file.plans.reserve(file.plans.size() + plans->size());
    for (const toml::node& element : *plans) {
      const toml::table* table = element.as_table();
      if (!table) {
        WrongType(element, "plan", Section::kTop, ValueType::kPlanTables);
        continue;
      }
      // The plan joins the list before it is read, so a plan with errors stays there, and its name
      // still counts when repeats are looked for. An element that is no table adds no plan.
      ReadPlan(*table, file.plans.emplace_back());
    }
  }

  void ReadPlan(const toml::table& table, Plan& plan) {
    plan.position = PositionOf(table.source().begin);
    CheckKeys(table, Section::kPlan);
    if (const toml::node* name = Find(table, "name", Section::kPlan, true)) {
      if (!name->is_string()) {
        WrongType(*name, "name", Section::kPlan, ValueType::kString);
      } else if (name->as_string()->get().empty()) {
        Error({PositionOf(name->source().begin), DiagnosticKind::kEmptyName, Section::kPlan, "name"});
      } else {
        plan.name = name->as_string()->get();
      }
    }
    ReadPlanFigures(table, Section::kPlan, plan);
    // Goes by the key alone, whatever its value. With `billing = 5` the plan is still read as a
    // billed one: the wrong type is reported, and fee_period and package are not reported as out
    // of place besides.
    const bool billed = table.contains("billing");
    if (const toml::node* perSecond = Find(table, "per_second", Section::kPlan, false)) {
      // Refused here before its type is looked at, so it gives one error at most, and perSecond
      // stays false.
      if (billed) {
        KeyError(table, "per_second", DiagnosticKind::kNotInBilledPlan);
      } else if (!perSecond->is_boolean()) {
        WrongType(*perSecond, "per_second", Section::kPlan, ValueType::kBoolean);
      } else {
        plan.perSecond = perSecond->as_boolean()->get();
      }
    }
    // DirectionsTable needs somewhere to put the position, but a Plan keeps none for its prices.
    SourcePosition pricesPosition;
    if (const toml::table* prices =
            DirectionsTable(table, "prices", Section::kPlan, Section::kPrices, pricesPosition)) {
      ReadPlanFigures(*prices, Section::kPrices, plan);
    }
    if (billed) {
      ReadBilled(table, plan);
      return;
    }
    // Reached only without a billing key, because the branch above returns.
    for (const std::string_view key : kBilledPlanKeys) {
      if (table.contains(key)) KeyError(table, key, DiagnosticKind::kOnlyInBilledPlan);
    }
  }

  // What a plan with [plan.billing] holds besides an old plan's keys.
  void ReadBilled(const toml::table& table, Plan& plan) {
    if (const toml::table* billing = Table(table, "billing", Section::kPlan)) {
      // Created before its figures are read, so billed() is true even when one of them is wrong.
      Billing& terms = plan.billing.emplace();
      terms.position = PositionOf(billing->source().begin);
      CheckKeys(*billing, Section::kBilling);
      ReadBilledFigures(*billing, Section::kBilling, terms);
    }
    if (const toml::node* period = Find(table, "fee_period", Section::kPlan, false)) {
      const toml::value<std::string>* word = period->as_string();
      const auto* const at =
          word ? std::find(kFeePeriodWords.begin(), kFeePeriodWords.end(), word->get()) : kFeePeriodWords.end();
      // The search result is also the end when the value is no string, so this test must come
      // first: the next branch uses `word`.
      if (!word) {
        WrongType(*period, "fee_period", Section::kPlan, ValueType::kString);
      } else if (at == kFeePeriodWords.end()) {
        Error({PositionOf(period->source().begin), DiagnosticKind::kNotAFeePeriod, Section::kPlan, "fee_period",
               word->get()});
      } else {
        // The index of the word is the value of the enum, so kFeePeriodWords must keep the order
        // of FeePeriod: "day" is at 1, which is kDay.
        plan.feePeriod = static_cast<FeePeriod>(at - kFeePeriodWords.begin());
      }
    }
    ReadPackages(table, plan);
  }

  void ReadPackages(const toml::table& table, Plan& plan) {
    const toml::node* node = table.get("package");
    // Packages are optional, so a missing key is no error.
    if (!node) return;
    const toml::array* packages = node->as_array();
    if (!packages) {
      WrongType(*node, "package", Section::kPlan, ValueType::kPackageTables);
      return;
    }
    plan.packages.reserve(packages->size());
    // The name must have been read by now, as ReadPlan does first; it is empty when the plan has
    // no usable one.
    elementPlan_ = plan.name;
    for (const toml::node& element : *packages) {
      // Elements of a wrong type are counted too, so the number is the place in the file and not
      // in plan.packages: after a table and a string, the next package is number 3 but has index
      // 1.
      ++element_;
      if (const toml::table* package = element.as_table()) {
        ReadPackage(*package, plan.packages.emplace_back());
      } else {
        WrongType(element, "package", Section::kPlan, ValueType::kPackageTables);
      }
    }
    // Without this reset, errors in the plans that follow would carry the number and plan name of
    // this package.
    element_ = 0;
    elementPlan_ = {};
  }

  void ReadPackage(const toml::table& table, Package& package) {
    package.position = PositionOf(table.source().begin);
    CheckKeys(table, Section::kPackage);
    ReadBilledFigures(table, Section::kPackage, package);
    ReadCovers(table, package);
    if (const toml::node* carryOver = Find(table, "carry_over", Section::kPackage, false)) {
      if (!carryOver->is_boolean()) {
        WrongType(*carryOver, "carry_over", Section::kPackage, ValueType::kBoolean);
      } else {
        package.carryOver = carryOver->as_boolean()->get();
      }
    }
  }

  // One or more direction keys, each once.
  void ReadCovers(const toml::table& table, Package& package) {
    const toml::node* node = Find(table, "covers", Section::kPackage, true);
    if (!node) return;
    const toml::array* covers = node->as_array();
    if (!covers) {
      WrongType(*node, "covers", Section::kPackage, ValueType::kStrings);
      return;
    }
    if (covers->empty())
      Error({PositionOf(node->source().begin), DiagnosticKind::kNoDirections, Section::kPackage, "covers"});
    for (const toml::node& element : *covers) {
      const toml::value<std::string>* word = element.as_string();
      if (!word) {
        WrongType(element, "covers", Section::kPackage, ValueType::kStrings);
        // Goes on to the next element, so that one pass reports every wrong entry.
        continue;
      }
      const auto* const at = std::find(kDirectionKeys.begin(), kDirectionKeys.end(), word->get());
      const SourcePosition position = PositionOf(element.source().begin);
      if (at == kDirectionKeys.end()) {
        Error({position, DiagnosticKind::kNotADirection, Section::kPackage, "covers", word->get()});
        continue;
      }
      // The place of the key in kDirectionKeys is the direction's index in `covers`, so the two
      // must keep the same order. As a reference, it lets the test and the assignment below act on
      // one flag; a direction named three times gives two errors.
      bool& covered = package.covers[static_cast<std::size_t>(at - kDirectionKeys.begin())];
      if (covered) Error({position, DiagnosticKind::kRepeatedDirection, Section::kPackage, "covers", word->get()});
      covered = true;
    }
  }

  // The calculation's own share check. It comes before any other figure is
  // converted, so the shares are all it needs.
  static bool SharesNot100(const PlanFile& file) {
    calc::TPlanInputs inputs;
    for (const FigureInfo& info : kFigures) {
      if (info.section == Section::kShares) info.input(inputs) = FigureToFieldText(FileFigure(info, file).text);
    }
    // Any other outcome counts as passed here, including a failure on the figures left unset: the
    // calculation gets to those only once the shares are right.
    return calc::CalculatePlanCost(inputs).Kind == calc::pkSharesNot100;
  }

  const SourceText& source_;
  std::vector<Diagnostic> errors_;
  bool sharesRead_ = false;
  // The package being read, counted from 1 in its plan, and that plan's
  // name: what its errors name.
  int element_ = 0;
  std::string elementPlan_;
};

// The parser's message with its own place, and the kind of ours it means
// when there is one.
ReadResult ParseError(const toml::parse_error& error) {
  Diagnostic diagnostic{PositionOf(error.source().begin), DiagnosticKind::kSyntax};
  diagnostic.value = error.description();
  const std::string_view text = diagnostic.value;
  // The kind is found by phrases in the parser's message. If none matches, the error stays kSyntax
  // and keeps the message as its value, so a change of wording in toml++ would lose the finer kind
  // but not the error.
  if (const std::size_t redefine = text.find("cannot redefine existing "); redefine != std::string_view::npos) {
    diagnostic.kind = DiagnosticKind::kRedefinedKey;
    const std::size_t open = text.find('\'', redefine);
    // A missing first quote is passed on as npos, so the one test below covers both quotes. From
    // "cannot redefine existing table 'prices'" the key is prices; with no closing quote it stays
    // empty.
    const std::size_t close = open == std::string_view::npos ? open : text.find('\'', open + 1);
    if (close != std::string_view::npos) diagnostic.key = text.substr(open + 1, close - open - 1);
  } else if (text.ends_with("encountered end-of-file")) {
    diagnostic.kind = DiagnosticKind::kUnexpectedEnd;
  } else if (text.find("exceeded maximum nested value depth") != std::string_view::npos) {
    diagnostic.kind = DiagnosticKind::kTooDeep;
  } else if (text == kHeaderTooDeepError || text == kKeyTooDeepError) {
    diagnostic.kind = text == kKeyTooDeepError ? DiagnosticKind::kKeyTooDeep : DiagnosticKind::kHeaderTooDeep;
    // `text` is a view into this value, so it may be cleared only after the comparisons above.
    diagnostic.value.clear();
    diagnostic.number = kMaxKeyDepth;
  }
  ReadResult result;
  result.errors.push_back(std::move(diagnostic));
  return result;
}

// A long document a piece at a time (toml_document.h), so that the parser's
// tree of the whole document is never in memory at once: the first piece
// read as a document, the plans of the later ones added to it. False, and
// the file as it was, when the document is not cut so or a piece is not
// what a joined document would give; then it is read whole.
bool ReadInPieces(std::string_view text, const SourceText& source, std::size_t pieceBytes, PlanFile& file,
                  std::vector<std::vector<Diagnostic>>& errors) {
  const std::vector<std::size_t> starts = TomlPieceStarts(text, pieceBytes);
  if (starts.empty()) return false;
  // Every piece has its own slot for its plans and its errors, all made beforehand. The callback
  // for piece i touches only slot i, so the pieces need no lock and may be read in any order.
  std::vector<PlanFile> pieces(starts.size());
  errors.assign(starts.size(), {});
  const bool read = ParseTomlPieces(text, starts, [&](std::size_t i, const toml::table& root) {
    if (!HoldsHeaderPlans(root, i > 0)) return false;
    Reader reader(source);
    // Only the first piece holds the rate and the usage, so only it goes through the checks of a
    // whole document; later pieces would fail them for keys they cannot have.
    if (i == 0) {
      reader.Read(root, pieces[0]);
    } else {
      reader.ReadMorePlans(root, pieces[i]);
    }
    errors[i] = reader.TakeErrors();
    return true;
  });
  if (!read) {
    // Nothing has been moved into `file` yet, so only the errors need undoing.
    errors.clear();
    return false;
  }
  // Counted before pieces[0] is moved from, as its plans belong to the total.
  std::size_t plans = 0;
  for (const PlanFile& piece : pieces) plans += piece.plans.size();
  file = std::move(pieces[0]);
  file.plans.reserve(plans);
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    // Appending the pieces in order keeps the plans in file order, on which CheckNames relies to
    // tell the first use of a name from its repeats.
    std::move(pieces[i].plans.begin(), pieces[i].plans.end(), std::back_inserter(file.plans));
    pieces[i].plans = {};
  }
  return true;
}

// For failures of the file as a whole: the position is left empty, and `number` carries the
// system's error number, or 0 when there is none.
ReadResult FileError(DiagnosticKind kind, int errorNumber) {
  Diagnostic diagnostic{{}, kind};
  diagnostic.number = errorNumber;
  ReadResult result;
  result.errors.push_back(std::move(diagnostic));
  return result;
}

}  // namespace

// Tries the document in pieces first and falls back to parsing it whole; then come the checks that
// need all plans, and the errors are put in order. Errors in the schema leave a partly filled file
// beside them in the result, so callers must look at `errors` before they use `file`.
ReadResult ReadPlanText(std::string_view text, std::size_t pieceBytes) {
  const SourceText source(text);
  ReadResult result;
  std::vector<std::vector<Diagnostic>> errors;
  if (!ReadInPieces(text, source, pieceBytes, result.file, errors)) {
    toml::parse_result parsed = ParseTomlDocument(text);
    // A syntax error is returned alone, with an empty file: there is no tree to check further.
    if (!parsed) return ParseError(parsed.error());
    result.file = {};
    Reader reader(source);
    reader.Read(parsed.table(), result.file);
    errors.assign(1, reader.TakeErrors());
  }
  // A name may be repeated in another piece, where no single piece's Reader could see it, so names
  // are checked once on the joined file.
  Reader names(source);
  names.CheckNames(result.file);
  errors.push_back(names.TakeErrors());
  for (std::vector<Diagnostic>& some : errors) {
    std::move(some.begin(), some.end(), std::back_inserter(result.errors));
  }
  std::stable_sort(result.errors.begin(), result.errors.end(), [](const Diagnostic& a, const Diagnostic& b) {
    return std::pair(a.position.line, a.position.column) < std::pair(b.position.line, b.position.column);
  });
  // What the parser took, in as many heaps as it had threads, goes back to
  // the system rather than stay with the program while it runs.
  malloc_trim(0);
  return result;
}

ReadResult ReadPlanFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  // errno is read at once, before another call can change it. The deleter does not run for a null
  // pointer, so fclose is never given one.
  if (!file) return FileError(DiagnosticKind::kCannotOpen, errno);
  return ReadPlanStream(file.get());
}

// Does not close the stream itself; ReadPlanFile does so through its own handle once this returns.
ReadResult ReadPlanStream(std::FILE* stream) {
  const base::FileBytes bytes = base::ReadStreamBytes(stream);
  switch (bytes.problem) {
    case base::FileProblem::kNone: return ReadPlanText(bytes.text);
    case base::FileProblem::kCannotOpen: return FileError(DiagnosticKind::kCannotOpen, bytes.errorNumber);
    case base::FileProblem::kCannotRead: return FileError(DiagnosticKind::kCannotRead, bytes.errorNumber);
    case base::FileProblem::kTooLarge: return FileError(DiagnosticKind::kTooLarge, 0);
  }
  return ReadPlanText(bytes.text);
}

}  // namespace plans
