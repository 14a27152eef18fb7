// SPDX-License-Identifier: MIT
// The folders of compare/ include each other one way only: the document,
// then its editing, the model, the files, the widgets, and the program on
// top; none includes the main window's ui/. Read from the #include lines of
// the sources as they are in the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace compare {
namespace {

// Each folder of compare/ and the folders it includes from, itself left
// out: compare's own by their second level, the others' by their first.
using FolderGraph = std::map<std::string, std::set<std::string>>;

// "compare/widgets" for compare/widgets/x.h, "compare" for compare/x.h, "ui"
// for ui/widgets/x.h.
std::string FolderOf(const std::string& path) {
  const std::size_t first = path.find('/');
  if (path.compare(0, first, "compare") != 0) return path.substr(0, first);
  const std::size_t second = path.find('/', first + 1);
  return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

FolderGraph ReadFolderGraph(const std::filesystem::path& sourceDir) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"/]+/[^"]+)\")");
  FolderGraph graph;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir / "compare")) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string folder = FolderOf(entry.path().lexically_relative(sourceDir).generic_string());
    graph[folder];
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string included = FolderOf(match[1].str());
      if (included != folder) graph[folder].insert(included);
    }
  }
  return graph;
}

// A cycle as "a -> b -> a", or empty when there is none.
std::string FindCycle(const FolderGraph& graph) {
  enum class Mark { kNew, kOnPath, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::string cycle;
  const auto visit = [&](const auto& self, const std::string& folder) -> void {
    marks[folder] = Mark::kOnPath;
    path.push_back(folder);
    const auto edges = graph.find(folder);
    if (edges != graph.end()) {
      for (const std::string& next : edges->second) {
        if (!cycle.empty()) return;
        if (marks[next] == Mark::kOnPath) {
          for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) cycle += *it + " -> ";
          cycle += next;
          return;
        }
        if (marks[next] == Mark::kNew) self(self, next);
      }
    }
    path.pop_back();
    marks[folder] = Mark::kDone;
  };
  for (const auto& [folder, edges] : graph) {
    if (cycle.empty() && marks[folder] == Mark::kNew) visit(visit, folder);
  }
  return cycle;
}

TEST(IncludeGraphTest, FindsCyclesOfAnyLength) {
  struct Case {
    const char* name;
    FolderGraph graph;
    std::string cycle;
  };
  const Case cases[] = {
      {"a chain", {{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, ""},
      {"two ways to one folder", {{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, ""},
      {"two folders", {{"a", {"b"}}, {"b", {"a"}}}, "a -> b -> a"},
      {"three folders, entered from a fourth",
       {{"a", {"b"}}, {"b", {"c"}}, {"c", {"d"}}, {"d", {"b"}}},
       "b -> c -> d -> b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindCycle(c.graph), c.cycle);
  }
}

TEST(IncludeGraphTest, TheFoldersOfCompareHaveNoCycle) {
  const FolderGraph graph = ReadFolderGraph(ZOLVEX_SOURCE_DIR);
  ASSERT_TRUE(graph.count("compare/document")) << "the sources are not where the test looks";
  EXPECT_EQ(FindCycle(graph), "");
  for (const auto& [folder, included] : graph) EXPECT_FALSE(included.count("ui")) << folder;
  // The document knows nothing of the layers above it.
  EXPECT_EQ(graph.at("compare/document"), (std::set<std::string>{"base", "calc", "costs", "plans"}));
}

}  // namespace
}  // namespace compare
