#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tf {

/// An option ("--stage"), a flag (an option of type bool), or a required positional argument ("DIR").
/// What its variable holds beforehand is the default.
struct Argument {
  std::string name;
  std::variant<bool*, int*, uint32_t*, std::string*, std::filesystem::path*> variable;
  std::string help;
  /// When not empty, the only values allowed.
  std::vector<std::string> choices;
};

/// The members of the line of JSON with which a command ends.
using Report = std::map<std::string, std::variant<int64_t, double, std::string, std::vector<std::string>>>;

/// One of playtest's commands, a file in commands/ that ends in PLAYTEST_COMMAND. It fails by logging an error.
class Command {
 public:
  struct Entry {
    std::string summary;
    std::unique_ptr<Command> command;
  };

  virtual ~Command() = default;

  virtual std::vector<Argument> Arguments() { return {}; }
  virtual Report Run() = 0;

  static std::map<std::string, Entry>& All() {
    static std::map<std::string, Entry> commands;
    return commands;
  }
};

#define PLAYTEST_COMMAND(Class, name, summary) \
  const bool k##Class##Listed = Command::All().emplace(name, Command::Entry{summary, std::make_unique<Class>()}).second

}  // namespace tf
