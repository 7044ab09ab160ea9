import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { guildRecord, member } from "../testing/fixtures";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("updateUser", () => {
  it.each([
    ["success merges the service's user into the user and own member, not admin users", { body: { user: { aboutMe: "od serwera" } } }, "od serwera", "optymistycznie", 0],
    ["failure keeps the optimistic change and logs", { status: 500 }, "optymistycznie", "optymistycznie", 1],
    ["a reply without a user keeps the optimistic change", { body: { ok: true } }, "optymistycznie", "optymistycznie", 0],
  ] as const)("%s", async (_name, reply: FakeReply, userAbout, adminAbout, logged) => {
    const service = installFakeFetch({ "PUT /auth/me": reply });
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const store = createVantroStore();
    store.setState({
      currentUser: { id: "u1", username: "ala", aboutMe: "stare" },
      guilds: [guildRecord("g1", { members: [member("u1"), member("u2")] }), guildRecord("g2", { members: [member("u3")] })],
      adminUsers: [{ id: "u1", aboutMe: "stare" }, { id: "u2" }],
    });

    const pending = store.getState().updateUser({ aboutMe: "optymistycznie" });
    // Shown at once, before the service answers.
    expect(store.getState().currentUser.aboutMe).toBe("optymistycznie");
    await pending;

    const state = store.getState();
    expect(service.calls[0].body).toEqual({ aboutMe: "optymistycznie" });
    expect(state.currentUser).toMatchObject({ id: "u1", username: "ala", aboutMe: userAbout });
    expect(state.guilds[0].members[0].aboutMe).toBe(userAbout);
    expect(state.guilds[0].members[1].aboutMe).toBeUndefined();
    expect(state.guilds[1]).toEqual(guildRecord("g2", { members: [member("u3")] }));
    expect(state.adminUsers).toEqual([{ id: "u1", aboutMe: adminAbout }, { id: "u2" }]);
    expect(error.mock.calls.filter(([tag]) => tag === "[API Profile Update Failed]")).toHaveLength(logged);
  });
});
