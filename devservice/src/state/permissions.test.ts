import { describe, expect, it } from "vitest";
import { seedGuilds } from "./seedGuilds.js";
import { hasGuildPermission, normalizePermissions } from "./permissions.js";

describe("normalizePermissions", () => {
  it.each([
    ["SEND_MESSAGES,CONNECT,SPEAK", "SEND_MESSAGES,CONNECT,SPEAK"],
    ["SEND_MESSAGES, ,CONNECT, SPEAK", "SEND_MESSAGES,CONNECT,SPEAK"],
    ['{"KICK_MEMBERS":true,"BAN_MEMBERS":false}', "KICK_MEMBERS"],
    [{ ADMINISTRATOR: true, SPEAK: false, CONNECT: true }, "ADMINISTRATOR,CONNECT"],
    [["SPEAK", "SPEAK"], "SPEAK"],
    ["", ""],
    [null, ""],
    ["lower,KEY WITH SPACE,OK", "OK"],
  ])("%j → %j", (input, expected) => {
    expect(normalizePermissions(input)).toBe(expected);
  });

  it.each([[42], [true], [[1, 2]]])("refuses %j", (input) => {
    expect(normalizePermissions(input)).toBeNull();
  });
});

describe("hasGuildPermission", () => {
  const [polska] = seedGuilds();
  it.each([
    ["the owner", "u-1", "MANAGE_GUILD", true],
    ["a moderator for the audit log", "u-2", "VIEW_AUDIT_LOG", true],
    ["a moderator for guild settings", "u-2", "MANAGE_GUILD", false],
    ["a member through @everyone", "u-6", "CREATE_INSTANT_INVITE", true],
    ["a member for roles", "u-6", "MANAGE_ROLES", false],
    ["a non-member", "u-5", "CREATE_INSTANT_INVITE", false],
  ] as const)("%s", (_label, userId, key, expected) => {
    expect(hasGuildPermission(polska, userId, key)).toBe(expected);
  });

  it("lets a role with ADMINISTRATOR do anything", () => {
    const [, ekipa] = seedGuilds();
    expect(hasGuildPermission(ekipa, "u-2", "MANAGE_ROLES")).toBe(true);
    expect(hasGuildPermission({ ...ekipa, ownerId: "u-x" }, "u-2", "MANAGE_ROLES")).toBe(true);
  });
});
