import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { settings } from "../config";
import { guildRecord, member } from "../testing/fixtures";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date("2025-03-04T23:30:00Z"));
});
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function moderationStore() {
  const service = installFakeFetch();
  const store = createVantroStore();
  store.setState({
    currentUser: { id: "admin", username: "szef" },
    adminUsers: [{ id: "u2" }, { id: "u3" }],
    guilds: [guildRecord("g1", { members: [member("u2"), member("u3")] }), guildRecord("g2", { members: [member("u2")] })],
  });
  return { store, service };
}

describe("bans and the audit log (local only)", () => {
  it("banUser removes the user everywhere, records the ban and an audit entry at the front", () => {
    const { store, service } = moderationStore();
    store.getState().addAuditLog("Inne", "x");
    store.getState().banUser("u2", "bob", "0002", "spam");
    const state = store.getState();
    expect(state.adminUsers.map((user) => user.id)).toEqual(["u3"]);
    expect(state.guilds.map((guild) => guild.members.map((entry) => entry.id))).toEqual([["u3"], []]);
    expect(state.bans).toEqual([
      { userId: "u2", username: "bob", tag: "0002", avatar: null, reason: "spam", bannedBy: "szef", date: "2025-03-04" },
    ]);
    expect(state.auditLogs[0]).toEqual({
      id: expect.stringMatching(/^al-[0-9a-z]{1,9}$/),
      timestamp: "2025-03-04T23:30:00.000Z",
      userId: "admin",
      username: "szef",
      action: "Zbanowano użytkownika",
      target: "bob#0002",
      reason: "spam",
    });
    expect(state.auditLogs[1].action).toBe("Inne");
    expect(service.calls).toEqual([]);
  });

  it("ban then unban leaves two audit entries, the unban first", () => {
    const { store } = moderationStore();
    store.getState().banUser("u2", "bob", "0002", "spam");
    store.getState().unbanUser("u2");
    const state = store.getState();
    expect(state.bans).toEqual([]);
    expect(state.auditLogs.map((entry) => [entry.action, entry.target, entry.reason])).toEqual([
      ["Odbanowano użytkownika", "bob#0002", undefined],
      ["Zbanowano użytkownika", "bob#0002", "spam"],
    ]);
  });

  it("unbanning a user without a ban adds nothing", () => {
    const { store } = moderationStore();
    const before = store.getState();
    store.getState().unbanUser("u9");
    expect(store.getState()).toBe(before);
  });
});

describe("bots, webhooks, platform settings (local only)", () => {
  it("addBot and deleteBot", () => {
    const { store } = moderationStore();
    store.getState().addBot("Pomocnik");
    store.getState().addBot("Drugi", "a.png");
    const [first, second] = store.getState().bots;
    expect(first).toEqual({ id: expect.stringMatching(/^b-[0-9a-z]{1,9}$/), name: "Pomocnik", avatar: null, token: expect.stringMatching(/^Bot\.[0-9a-z]{1,24}$/), permissions: ["Connect"] });
    expect(second.avatar).toBe("a.png");
    store.getState().deleteBot(first.id);
    expect(store.getState().bots.map((bot) => bot.name)).toEqual(["Drugi"]);
  });

  it("addWebhook, updateWebhook, deleteWebhook", () => {
    const { store } = moderationStore();
    store.getState().addWebhook("c1", "Hook");
    const hook = store.getState().webhooks[0];
    expect(hook).toMatchObject({ name: "Hook", avatar: null, channelId: "c1" });
    expect(hook.id).toMatch(/^wh-[0-9a-z]{1,9}$/);
    expect(hook.url.startsWith(`${settings.publicWebUrl}/api/webhooks/${hook.id}/token-`)).toBe(true);
    expect(hook.url.slice(hook.url.lastIndexOf("token-") + 6)).toMatch(/^[0-9a-z]{1,10}$/);
    store.getState().updateWebhook(hook.id, { name: "Nowy" });
    expect(store.getState().webhooks[0]).toMatchObject({ id: hook.id, name: "Nowy", channelId: "c1" });
    store.getState().deleteWebhook(hook.id);
    expect(store.getState().webhooks).toEqual([]);
  });

  it("updatePlatformSettings sets both fields", () => {
    const { store } = moderationStore();
    store.getState().updatePlatformSettings(100, false);
    expect([store.getState().maxFileSizeLimit, store.getState().registrationEnabled]).toEqual([100, false]);
  });
});

describe("fetchAdminData", () => {
  const users: FakeReply = { body: [{ id: "u2", username: "bob", aboutMe: "", customStatus: "gra", email: "", banner: "b.png" }, { id: "u3" }] };
  const guilds: FakeReply = {
    body: [{ id: "g1", name: "S", categories: [{ id: "k", channels: [{ id: "c", type: "VOICE" }] }], members: [{ user: { id: "u2" }, memberRoles: [{ role: "r1" }] }] }],
  };

  it("replaces both lists; categories stay as the service sends them", async () => {
    const { store } = moderationStore();
    installFakeFetch({ "GET /users/admin/all": users, "GET /guilds/admin/all": guilds });
    await store.getState().fetchAdminData();
    const state = store.getState();
    expect(state.adminUsers).toEqual([
      { id: "u2", username: "bob", customStatus: "gra", banner: "b.png", isFriend: false, joinedAt: "" },
      { id: "u3", isFriend: false, joinedAt: "", banner: null },
    ]);
    expect(state.adminGuilds[0]).toMatchObject({
      id: "g1",
      region: "europe-central",
      categories: [{ id: "k", channels: [{ id: "c", type: "VOICE" }] }],
      members: [{ id: "u2", roles: ["r1"] }],
    });
  });

  it.each([
    ["the users request fails", { "GET /users/admin/all": { status: 403 }, "GET /guilds/admin/all": guilds }],
    ["the guilds request fails", { "GET /users/admin/all": users, "GET /guilds/admin/all": { status: 500 } }],
    ["a reply is not a list", { "GET /users/admin/all": { body: { users: [] } }, "GET /guilds/admin/all": guilds }],
  ])("%s: logged, nothing changes", async (_name, routes) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const { store } = moderationStore();
    installFakeFetch(routes);
    const before = store.getState();
    await store.getState().fetchAdminData();
    expect(store.getState()).toBe(before);
    expect(error).toHaveBeenCalledWith("[Admin Fetch Failed]", expect.any(Error));
  });
});
