/*
 * Turns the registered commands into subcommands, runs the one that was asked for and prints its
 * results as one line of JSON. Parsing writes straight into the variables that the commands'
 * arguments point to, so it must come before Run. Any logged error makes the exit code a failure.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "playtest/command.h"

namespace tf {
namespace {

void Declare(CLI::App& app, const Argument& argument) {
  if (bool* const* flag = std::get_if<bool*>(&argument.variable)) {
    app.add_flag(argument.name, **flag, argument.help);
    return;
  }
  const auto add = [&](auto* variable) { return app.add_option(argument.name, *variable, argument.help); };
  CLI::Option* option = std::visit(add, argument.variable);
  if (!argument.choices.empty()) option->check(CLI::IsMember(argument.choices));
  // A name without dashes is positional and must be given. Others keep the variable's present
  // value, which the help then shows.
  if (option->get_positional()) {
    option->required();
  } else {
    option->capture_default_str();
  }
}

void RunAndReport(Command& command) {
  nlohmann::json line = nlohmann::json::object();
  for (const auto& [key, value] : command.Run())
    line[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
  // Set after Run, so that it counts the errors logged during it.
  line["errors"] = Log::ErrorCount();
  fmt::print("{}\n", line.dump());
}

}  // namespace
}  // namespace tf

int main(int argc, char** argv) {
  using namespace tf;
  HandLargeBlocksBack();
  CLI::App app("Checks, plays and photographs Treadfall without a window.", "playtest");
  app.require_subcommand(1);
  app.add_flag_callback("--verbose", [] { Log::SetThreshold(Log::Level::info); }, "Print every log line");
  std::string openedList;
  app.add_option("--list-opened", openedList, "Write the shipped files that the command opened to FILE, one a line")
      ->type_name("FILE");
  for (const auto& [name, entry] : Command::All()) {
    // Falling through lets the general options stand after the subcommand's name too.
    CLI::App& subcommand = *app.add_subcommand(name, entry.summary)->fallthrough();
    for (const Argument& argument : entry.command->Arguments()) Declare(subcommand, argument);
  }
  CLI11_PARSE(app, argc, argv);

  // Exactly one subcommand is required, so there is a front one here.
  RunAndReport(*Command::All().at(app.get_subcommands().front()->get_name()).command);
  if (!openedList.empty() && !Files::Write(openedList, fmt::format("{}\n", fmt::join(Files::Opened(), "\n")))) {
    Log::Error("cannot write {}", openedList);
  }
  return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
