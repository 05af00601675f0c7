/*
 * Gives the playing commands their shared options, and a type for options that take the name of an
 * enumeration member. Both hand out arguments that point into the object itself, and the values
 * are read back after the command line has been parsed. The objects must therefore stay where they
 * are from the listing of the arguments until the command has run.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/util/enum_names.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace tf {

/// An option whose values are the members of an enumeration.
template <class Enum>
class Choice {
 public:
  explicit Choice(Enum initial) : name(EnumName(initial)) {}

  Argument AsArgument(std::string option, std::string help) {
    // The parser writes the text straight into name through this pointer.
    Argument argument{std::move(option), &name, std::move(help)};
    for (const Enum member : EnumValues<Enum>()) argument.choices.push_back(EnumName(member));
    return argument;
  }

  Enum value() const {
    // A name that matches no member leaves the first value, the zero one, in place. AsArgument
    // lists the names that do match as the argument's choices.
    Enum chosen{};
    boost::describe::enum_from_string(name.c_str(), chosen);
    return chosen;
  }

 private:
  std::string name;
};

/// The options of every command that plays.
struct PlayOptions {
  DriverOptions driver;
  std::filesystem::path shots;

  // Takes the command's own arguments by value and puts the shared ones after them, so positional
  // and special options come first.
  std::vector<Argument> With(std::vector<Argument> own) {
    own.push_back({"--seed", &driver.seed, "Decides all chance"});
    own.push_back({"--data-dir", &driver.dataDir, "Where the save is kept; a temporary folder without it"});
    own.push_back({"--shots", &shots, "A folder for screenshots; nothing is drawn without it"});
    return own;
  }

  void Shoot(Driver& game, const std::string& name) const {
    if (!shots.empty()) game.Screenshot(shots / (name + ".png"));
  }
};

}  // namespace tf
