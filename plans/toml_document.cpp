// SPDX-License-Identifier: MIT
// The TOML parser, and a document parsed in pieces.
#define TOML_IMPLEMENTATION
#include "plans/toml_document.h"

#include <algorithm>
#include <atomic>
#include <string>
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
// the first piece at 0, each at least `share` long. The first holds the
// first plan, so that it reads as a document of its own.
std::vector<std::size_t> PieceStarts(std::string_view text, std::size_t share) {
  std::vector<std::size_t> starts{0};
  const std::size_t firstPlan = text.find(kPlanLine);
  std::size_t from = std::max(share, firstPlan == std::string_view::npos ? text.size() : firstPlan + 2);
  while (from < text.size()) {
    const std::size_t at = text.find(kPlanLine, from - 1);
    if (at == std::string_view::npos) break;
    starts.push_back(at + 1);
    from = at + 1 + share;
  }
  return starts;
}

// How many line ends precede each piece.
std::vector<std::size_t> LinesBefore(std::string_view text, const std::vector<std::size_t>& starts) {
  std::vector<std::size_t> lines(starts.size());
  for (std::size_t i = 1; i < starts.size(); ++i) {
    lines[i] = lines[i - 1] +
               static_cast<std::size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(starts[i - 1]),
                                                   text.begin() + static_cast<std::ptrdiff_t>(starts[i]), '\n'));
  }
  return lines;
}

// Piece i as its own document, at its own lines: as many line ends before it
// as precede it in `text`.
toml::parse_result ParsePiece(std::string_view text, const std::vector<std::size_t>& starts,
                              const std::vector<std::size_t>& lines, std::size_t i) {
  const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
  std::string piece(lines[i], '\n');
  piece.append(text.substr(starts[i], end - starts[i]));
  return Parse(piece);
}

}  // namespace

// The plans of [[plan]] headers: tables not written inline, as every
// element of an array literal is.
bool HoldsHeaderPlans(const toml::table& root, bool only) {
  const toml::array* plans = root.get_as<toml::array>("plan");
  if (!plans || plans->empty() || (only && root.size() != 1)) return false;
  return std::all_of(plans->begin(), plans->end(),
                     [](const toml::node& plan) { return plan.is_table() && !plan.as_table()->is_inline(); });
}

std::vector<std::size_t> TomlPieceStarts(std::string_view text, std::size_t pieceBytes) {
  pieceBytes = std::max<std::size_t>(pieceBytes, 1);
  if (pieceBytes >= text.size() || text.find("\"\"\"") != std::string_view::npos ||
      text.find("'''") != std::string_view::npos) {
    return {};
  }
  std::vector<std::size_t> starts = PieceStarts(text, pieceBytes);
  if (starts.size() < 2) return {};
  return starts;
}

bool ParseTomlPieces(std::string_view text, const std::vector<std::size_t>& starts,
                     const std::function<bool(std::size_t piece, const toml::table& root)>& read) {
  const std::vector<std::size_t> lines = LinesBefore(text, starts);
  std::atomic<bool> ok = true;
  ShareOut(starts.size(), 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last && ok; ++i) {
      const toml::parse_result piece = ParsePiece(text, starts, lines, i);
      if (!piece || !read(i, piece.table())) ok = false;
    }
  });
  return ok;
}

toml::parse_result ParseTomlDocument(std::string_view text, std::size_t pieceBytes) {
  const std::vector<std::size_t> starts =
      TomlPieceStarts(text, SharePerThread(text.size(), std::max<std::size_t>(pieceBytes, 1)));
  if (starts.empty()) return Parse(text);
  const std::vector<std::size_t> lines = LinesBefore(text, starts);
  std::vector<toml::parse_result> parsed(starts.size());
  ShareOut(starts.size(), 1, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) parsed[i] = ParsePiece(text, starts, lines, i);
  });

  // The first piece has plans of its own after the usage, to which those of
  // the later pieces are added; these may hold nothing else.
  for (std::size_t i = 0; i < parsed.size(); ++i) {
    if (!parsed[i] || !HoldsHeaderPlans(parsed[i].table(), i > 0)) return Parse(text);
  }
  toml::array* plans = parsed[0].table().get_as<toml::array>("plan");
  for (std::size_t i = 1; i < parsed.size(); ++i) {
    for (toml::node& plan : *parsed[i].table().get_as<toml::array>("plan"))
      plans->push_back(std::move(*plan.as_table()));
  }
  return std::move(parsed[0]);
}

}  // namespace plans
