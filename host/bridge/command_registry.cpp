/*
 * Holds named commands with their required string keys. dispatchText parses the page's JSON text
 * and hands it to dispatch, which looks up the command, checks each declared key in order and then
 * calls the function. Unknown names, bad arguments and thrown exceptions all become failure
 * results.
 */
#include "bridge/command_registry.h"

#include <stdexcept>

namespace vantro::bridge {
namespace {

std::string invalidArgs(std::string_view key, std::string_view command, std::string_view detail) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " +
         std::string(detail);
}

// Empty when the argument is usable.
std::string checkArgument(const Json& args, const std::string& key, std::string_view command) {
  // A non-object is rejected only here, so a command with no required keys accepts any JSON value
  // and receives an empty object instead.
  if (!args.is_object())
    return invalidArgs(key, command, std::string("expected an object of arguments, found ") + args.type_name());
  const auto it = args.find(key);
  if (it == args.end())
    return invalidArgs(key, command,
                       "command " + std::string(command) + " missing required key " + key);
  if (!it->is_string())
    return invalidArgs(key, command, std::string("invalid type: ") + it->type_name() + ", expected a string");
  return {};
}

}  // namespace

void CommandRegistry::add(std::string name, std::vector<std::string> requiredStringKeys,
                          CommandFunction function) {
  // A duplicate name throws; emplace alone would silently keep the first entry.
  if (commands_.contains(name)) throw std::logic_error("host command registered twice: " + name);
  commands_.emplace(std::move(name), Command{std::move(requiredStringKeys), std::move(function)});
}

bool CommandRegistry::contains(std::string_view name) const { return commands_.find(name) != commands_.end(); }

CommandResult CommandRegistry::dispatch(std::string_view name, const Json& args) const {
  const auto it = commands_.find(name);
  if (it == commands_.end()) return CommandResult::failure("unknown host command `" + std::string(name) + "`");
  for (const auto& key : it->second.requiredStringKeys) {
    // The first failing key decides the message; later keys are not checked.
    if (auto problem = checkArgument(args, key, name); !problem.empty()) return CommandResult::failure(problem);
  }
  // CommandArgs keeps a reference, so this object must live until the command returns.
  const Json emptyObject = Json::object();
  try {
    return it->second.function(CommandArgs(args.is_object() ? args : emptyObject));
  } catch (const std::exception& error) {
    // A command bug must not take the process down; the page gets it as an error text.
    return CommandResult::failure("command `" + std::string(name) + "` failed: " + error.what());
  } catch (...) {
    return CommandResult::failure("command `" + std::string(name) + "` failed");
  }
}

CommandResult CommandRegistry::dispatchText(std::string_view name, std::string_view argsJson) const {
  // An empty text means no arguments. Parsing with exceptions off yields a discarded value on bad
  // JSON instead of throwing.
  Json args = argsJson.empty() ? Json::object() : Json::parse(argsJson, nullptr, false);
  if (args.is_discarded())
    return CommandResult::failure("invalid args for command `" + std::string(name) + "`: not valid JSON");
  return dispatch(name, args);
}

}  // namespace vantro::bridge
