#pragma once
// The dispatch table of host commands. A command is a plain function from its validated
// arguments to a JSON value or an error text; the table checks the arguments first, so a
// command never runs with a missing or non-string argument.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace vantro::bridge {

using Json = nlohmann::json;

class CommandResult {
 public:
  static CommandResult success(Json value = nullptr) { return CommandResult(std::move(value), {}, true); }
  static CommandResult failure(std::string errorText) { return CommandResult(nullptr, std::move(errorText), false); }

  bool ok() const { return ok_; }
  const Json& value() const { return value_; }
  const std::string& error() const { return error_; }

 private:
  CommandResult(Json value, std::string error, bool ok)
      : value_(std::move(value)), error_(std::move(error)), ok_(ok) {}
  Json value_;
  std::string error_;
  bool ok_;
};

// The argument object, already checked against the command's required keys.
class CommandArgs {
 public:
  explicit CommandArgs(const Json& object) : object_(object) {}
  // Only for keys the command declared: those are guaranteed to be strings.
  std::string string(std::string_view key) const { return object_.at(std::string(key)).get<std::string>(); }
  const Json& raw() const { return object_; }

 private:
  const Json& object_;
};

using CommandFunction = std::function<CommandResult(const CommandArgs&)>;

class CommandRegistry {
 public:
  void add(std::string name, std::vector<std::string> requiredStringKeys, CommandFunction function);
  bool contains(std::string_view name) const;

  // Never throws: bad input and failing commands come back as error texts.
  CommandResult dispatch(std::string_view name, const Json& args) const;
  // Same, with the arguments still as JSON text (as they arrive from the page).
  CommandResult dispatchText(std::string_view name, std::string_view argsJson) const;

 private:
  struct Command {
    std::vector<std::string> requiredStringKeys;
    CommandFunction function;
  };
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace vantro::bridge
