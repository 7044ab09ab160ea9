import { initialsOf } from "./initials";

describe("initialsOf", () => {
  it.each([
    ["Jan Kowalski", "JK"],
    ["anna maria nowak", "AM"],
    ["solo", "S"],
    ["  spaced  out ", "SO"],
    ["", "?"],
    [null, "?"],
    [undefined, "?"],
  ])("%j -> %s", (name, expected) => {
    expect(initialsOf(name)).toBe(expected);
  });
});
