// The TOML parser, and a document parsed in pieces.
#define TOML_IMPLEMENTATION
#include "plans/toml_document.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "plans/key_depth.h"
#include "plans/work_sharing.h"

namespace plans {
namespace {

// toml::parse, but a key nested too deep for the parser is an error of
// ours.
toml::parse_result Parse(std::string_view text) {
  const std::optional<TooDeepKey> deep = FindTooDeepKey(text);
  if (!deep) return toml::parse(text);
  const toml::source_position at{static_cast<toml::source_index>(deep->position.line),
                                 static_cast<toml::source_index>(deep->position.column)};
  return toml::parse_result(
      toml::parse_error(std::string(deep->inHeader ? kHeaderTooDeepError : kKeyTooDeepError), at));
}

// A line that starts with the plan header, from the end of the line before.
constexpr std::string_view kPlanLine = "\n[[plan]]";

// Where the pieces start: offsets of lines that begin with the plan header,
// the first piece at 0, each at least `share` long.
std::vector<std::size_t> PieceStarts(std::string_view text, std::size_t share) {
  std::vector<std::size_t> starts{0};
  std::size_t from = share;
  while (from < text.size()) {
    const std::size_t at = text.find(kPlanLine, from - 1);
    if (at == std::string_view::npos) break;
    starts.push_back(at + 1);
    from = at + 1 + share;
  }
  return starts;
}

// The piece as its own document, at its own lines: as many line ends before
// it as precede it in `text`.
toml::parse_result ParsePiece(std::string_view text, std::size_t begin, std::size_t end) {
  const auto lines =
      static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n'));
  std::string piece(lines, '\n');
  piece.append(text.substr(begin, end - begin));
  return Parse(piece);
}

// The plans of [[plan]] headers: tables not written inline, as every
// element of an array literal is.
toml::array* HeaderPlans(toml::table& root) {
  toml::array* plans = root.get_as<toml::array>("plan");
  if (!plans || plans->empty()) return nullptr;
  for (const toml::node& plan : *plans) {
    if (!plan.is_table() || plan.as_table()->is_inline()) return nullptr;
  }
  return plans;
}

}  // namespace

toml::parse_result ParseTomlDocument(std::string_view text, std::size_t pieceBytes) {
  const std::size_t share = SharePerThread(text.size(), std::max<std::size_t>(pieceBytes, 1));
  if (share >= text.size() || text.find("\"\"\"") != std::string_view::npos ||
      text.find("'''") != std::string_view::npos) {
    return Parse(text);
  }
  const std::vector<std::size_t> starts = PieceStarts(text, share);
  if (starts.size() < 2) return Parse(text);

  std::vector<toml::parse_result> parsed(starts.size());
  {
    std::vector<std::jthread> workers;
    for (std::size_t i = 1; i < starts.size(); ++i) {
      const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
      workers.emplace_back([&parsed, text, i, begin = starts[i], end] { parsed[i] = ParsePiece(text, begin, end); });
    }
    parsed[0] = Parse(text.substr(0, starts[1]));
  }

  // The first piece has plans of its own after the usage, to which those of
  // the later pieces are added; these may hold nothing else.
  for (const toml::parse_result& piece : parsed) {
    if (!piece) return Parse(text);
  }
  toml::array* plans = HeaderPlans(parsed[0].table());
  if (!plans) return Parse(text);
  for (std::size_t i = 1; i < parsed.size(); ++i) {
    if (parsed[i].table().size() != 1 || !HeaderPlans(parsed[i].table())) return Parse(text);
  }
  for (std::size_t i = 1; i < parsed.size(); ++i) {
    for (toml::node& plan : *HeaderPlans(parsed[i].table())) plans->push_back(std::move(*plan.as_table()));
  }
  return std::move(parsed[0]);
}

}  // namespace plans
