import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { guildRecord, member } from "../testing/fixtures";
import { installFakeFetch } from "../testing/fakes";
import { createVantroStore } from ".";
import type { MembersActions } from "./types";

beforeEach(() => localStorage.clear());
afterEach(() => vi.unstubAllGlobals());

const role = (id: string) => ({ id, name: id });

describe("roles and members (local only)", () => {
  it.each<[string, (actions: MembersActions) => void, string[], Record<string, string[]>, Record<string, string>?]>([
    ["updateRoles replaces the roles", (s) => s.updateRoles("g1", [role("r9")]), ["r9"], { m1: ["r1", "r2"], m2: ["r2"] }],
    ["addRole appends", (s) => s.addRole("g1", role("r3")), ["r1", "r2", "r3"], { m1: ["r1", "r2"], m2: ["r2"] }],
    ["deleteRole also strips it from every member", (s) => s.deleteRole("g1", "r2"), ["r1"], { m1: ["r1"], m2: [] }],
    ["assignRoleToMember adds once", (s) => s.assignRoleToMember("g1", "m2", "r1"), ["r1", "r2"], { m1: ["r1", "r2"], m2: ["r2", "r1"] }],
    ["assignRoleToMember of a held role changes nothing", (s) => s.assignRoleToMember("g1", "m1", "r1"), ["r1", "r2"], { m1: ["r1", "r2"], m2: ["r2"] }],
    ["assignRoleToMember creates a missing list", (s) => s.assignRoleToMember("g1", "m3", "r1"), ["r1", "r2"], { m1: ["r1", "r2"], m2: ["r2"], m3: ["r1"] }],
    ["removeRoleFromMember", (s) => s.removeRoleFromMember("g1", "m1", "r1"), ["r1", "r2"], { m1: ["r2"], m2: ["r2"] }],
    ["kickMember removes the member", (s) => s.kickMember("g1", "m2"), ["r1", "r2"], { m1: ["r1", "r2"] }],
    ["updateMemberNickname sets the shown name", (s) => s.updateMemberNickname("g1", "m2", "Szef"), ["r1", "r2"], { m1: ["r1", "r2"], m2: ["r2"] }, { m2: "Szef" }],
    ["another guild is left alone", (s) => s.deleteRole("g2", "r1"), ["r1", "r2"], { m1: ["r1", "r2"], m2: ["r2"] }],
  ])("%s", (_name, act, roleIds, memberRoles, names = {}) => {
    const service = installFakeFetch();
    const store = createVantroStore();
    const m3 = { id: "m3", username: "user-m3" } as ReturnType<typeof member>;
    const hasM3 = "m3" in memberRoles;
    store.setState({
      guilds: [guildRecord("g1", { roles: [role("r1"), role("r2")], members: [member("m1", ["r1", "r2"]), member("m2", ["r2"]), ...(hasM3 ? [m3] : [])] })],
    });
    act(store.getState());
    const guild = store.getState().guilds[0];
    expect(guild.roles.map((entry) => entry.id)).toEqual(roleIds);
    expect(Object.fromEntries(guild.members.map((entry) => [entry.id, entry.roles]))).toEqual(memberRoles);
    for (const [id, name] of Object.entries(names)) expect(guild.members.find((entry) => entry.id === id)?.username).toBe(name);
    expect(service.calls).toEqual([]);
  });

  it("updateRoleDetails merges the changes into that role only", () => {
    const store = createVantroStore();
    store.setState({ guilds: [guildRecord("g1", { roles: [role("r1"), role("r2")] })] });
    store.getState().updateRoleDetails("g1", "r2", { color: "#ff0000", hoist: true });
    expect(store.getState().guilds[0].roles).toEqual([role("r1"), { id: "r2", name: "r2", color: "#ff0000", hoist: true }]);
  });
});
