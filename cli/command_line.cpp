// The commands and options, through CLI11.
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

#include "cli/exit_status.h"

namespace cli {

namespace {

constexpr const char* kProgram = "zolvex-calc";
constexpr const char* kVersion = "zolvex-calc " ZOLVEX_CALC_VERSION;

const std::map<std::string, Format> kFormats = {
    {"table", Format::kTable}, {"csv", Format::kCsv}, {"json", Format::kJson}};

Format FormatNamed(const std::string& name) { return kFormats.at(name); }

CLI::App* AddCommand(CLI::App& app, const char* name, const char* description, Options& options) {
  CLI::App* command = app.add_subcommand(name, description);
  command->set_version_flag("--version", kVersion);
  command->add_option("FILE", options.file, "The plan file (TOML)")->required()->type_name("");
  return command;
}

void AddFormat(CLI::App& command, std::string& format) {
  command.add_option("--format", format, "Output format: table (the default), csv or json")
      ->check(CLI::IsMember({"table", "csv", "json"}).description(""))
      ->type_name("FORMAT");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  std::string format = "table";
  CLI::App app("Compares calling plans for one's own usage, priced as zolvex prices them.", kProgram);
  app.set_version_flag("--version", kVersion);
  app.require_subcommand(1);

  CLI::App* cost = AddCommand(app, "cost", "Show the monthly cost of every plan, or of one", options);
  cost->add_option("--plan", options.plan, "Only the plan of this name")->type_name("NAME");
  CLI::App* compare = AddCommand(app, "compare", "Rank the plans by monthly cost, cheapest first", options);
  AddFormat(*compare, format);
  CLI::App* cheapest = AddCommand(app, "cheapest", "Show the cheapest plan at every number of minutes", options);
  cheapest->add_option("--up-to", options.upTo, "The most minutes, up to 1000000 (default 1000)")
      ->check(CLI::Range(0, plans::kMaxCheapestMinutes).description(""))
      ->type_name("N");
  AddFormat(*cheapest, format);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      parsed.exitStatus = app.exit(error);
      return parsed;
    }
    // CLI11 finds no command in a word that names none.
    const bool unknownCommand = app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-';
    std::cerr << kProgram << ": ";
    if (unknownCommand) {
      std::cerr << "unknown command '" << argv[1] << "' (cost, compare or cheapest)";
    } else {
      std::cerr << error.what();
    }
    std::cerr << "\nTry '" << kProgram << " --help' for more information.\n";
    parsed.exitStatus = kExitBadUsage;
    return parsed;
  }
  options.format = FormatNamed(format);
  if (cost->parsed()) options.command = Command::kCost;
  if (compare->parsed()) options.command = Command::kCompare;
  if (cheapest->parsed()) options.command = Command::kCheapest;
  return parsed;
}

}  // namespace cli
