/*
 * Tests CommandRegistry, which maps a command name to its required string keys and a handler.
 * dispatch takes a JSON value, while dispatchText parses raw argument text first. Bad arguments
 * give an error naming the key and the command, and the handler is never run. Unknown names, a
 * handler's own failure and a thrown exception all come back as error results instead of escaping.
 * Registering a name twice throws std::logic_error.
 */
#include "bridge/command_registry.h"

#include <gtest/gtest.h>

namespace vantro::bridge {
namespace {

// A stand-in with the shape of the real commands: one required string argument.
class Registry : public testing::Test {
 protected:
  // Three commands: one counts its runs so tests can prove whether a handler was reached, one
  // returns a failure, and one throws.
  void SetUp() override {
    registry.add("save_note", {"text"}, [this](const CommandArgs& args) {
      ++runs;
      return CommandResult::success(Json{{"saved", args.string("text")}});
    });
    registry.add("fail_politely", {}, [](const CommandArgs&) { return CommandResult::failure("Nie udało się"); });
    registry.add("throws", {}, [](const CommandArgs&) -> CommandResult { throw std::runtime_error("boom"); });
  }
  CommandRegistry registry;
  int runs = 0;
};

TEST_F(Registry, RunsACommandWithValidArguments) {
  // The undeclared "extra" key is accepted and ignored; only the declared keys are checked.
  const auto result = registry.dispatch("save_note", Json{{"text", "hej"}, {"extra", 1}});
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), (Json{{"saved", "hej"}}));
  EXPECT_EQ(runs, 1);
}

// argsJson is passed to dispatchText as raw text; error is the exact message expected back.
struct InvalidArgsCase {
  friend void PrintTo(const InvalidArgsCase& value, std::ostream* out) { *out << value.argsJson; }
  const char* argsJson;
  const char* error;
};

// Reuses the Registry fixture, so each case starts with a fresh registry and runs at zero.
class InvalidArgs : public Registry, public testing::WithParamInterface<InvalidArgsCase> {};

TEST_P(InvalidArgs, FailWithTheArgumentTextAndNeverRunTheCommand) {
  const auto result = registry.dispatchText("save_note", GetParam().argsJson);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), GetParam().error);
  EXPECT_EQ(runs, 0);
}

// Empty text gives the same error as "{}", so it counts as no arguments. Wrong types name the JSON
// type found. A non-object and unparseable text each get their own message, and the unparseable
// one names no key.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvalidArgs,
    testing::Values(
        InvalidArgsCase{"{}", "invalid args `text` for command `save_note`: command save_note missing required key text"},
        InvalidArgsCase{"", "invalid args `text` for command `save_note`: command save_note missing required key text"},
        InvalidArgsCase{R"({"text": 5})", "invalid args `text` for command `save_note`: invalid type: number, expected a string"},
        InvalidArgsCase{R"({"text": null})", "invalid args `text` for command `save_note`: invalid type: null, expected a string"},
        InvalidArgsCase{R"({"text": {"a": 1}})", "invalid args `text` for command `save_note`: invalid type: object, expected a string"},
        InvalidArgsCase{R"(["text"])", "invalid args `text` for command `save_note`: expected an object of arguments, found array"},
        InvalidArgsCase{R"({"text": )", "invalid args for command `save_note`: not valid JSON"}),
    [](const testing::TestParamInfo<InvalidArgsCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(Registry, RejectsAnUnknownCommandByName) {
  const auto result = registry.dispatch("get_refresh_token", Json::object());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "unknown host command `get_refresh_token`");
}

TEST_F(Registry, PassesACommandsOwnErrorTextThrough) {
  const auto result = registry.dispatch("fail_politely", Json::object());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "Nie udało się");
}

// The exception's message is kept, placed after the command name.
TEST_F(Registry, TurnsAThrowingCommandIntoAnErrorInsteadOfAborting) {
  const auto result = registry.dispatch("throws", Json::object());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "command `throws` failed: boom");
}

TEST_F(Registry, RefusesToRegisterANameTwice) {
  EXPECT_THROW(registry.add("save_note", {}, [](const CommandArgs&) { return CommandResult::success(); }),
               std::logic_error);
}

}  // namespace
}  // namespace vantro::bridge
