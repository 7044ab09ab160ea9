import { describe, expect, it } from "vitest";
import { isNewer } from "./VersionComparer";

describe("isNewer", () => {
  it.each([
    ["1.0.0", "1.0.1", true],
    ["1.0.0", "v1.0.0", false],
    ["1.0.0", "1.0", false],
    ["1.0.0", "2", true],
    ["1.2.3", "1.2.3.9", false],
    ["1.2.0", "1.10.0", true],
    ["1.10.0", "1.9.9", false],
    ["1.2.0", "1.2.0-beta.1", false],
    ["2.0.0", "1.99.99", false],
    ["1.0.0", "", false],
    ["", "0.0.1", true],
    ["1.0.0", "1..1", true],
  ])("current %j, candidate %j → %s", (current, candidate, expected) => {
    expect(isNewer(current, candidate)).toBe(expected);
  });
});
