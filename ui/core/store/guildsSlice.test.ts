import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { category, guildRecord, member, textChannel, voiceChannel } from "../testing/fixtures";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";
import type { GuildRecord } from "./types";

let alert: ReturnType<typeof vi.fn>;
beforeEach(() => {
  localStorage.clear();
  alert = vi.fn();
  vi.stubGlobal("alert", alert);
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function storeWith(routes: Record<string, FakeReply | ((call: any) => FakeReply)>, guilds: GuildRecord[] = []) {
  const service = installFakeFetch(routes);
  const store = createVantroStore();
  store.setState({ currentUser: { id: "u1", username: "ala" }, guilds, activeGuildId: guilds[0]?.id ?? "" });
  return { store, service };
}

describe("addGuild", () => {
  it.each([
    [
      "a server with channels: its first channel is selected",
      { id: "g9", name: "Nowy", categories: [{ id: "k", channels: [{ id: "v", type: "VOICE" }, { id: "t" }] }], members: [{ user: { id: "u1" } }] },
      "v",
      [{ id: "u1", roles: [] }],
    ],
    ["a server without channels opens its dashboard; without members it lists the signed-in user", { id: "g9", name: "Nowy" }, "server-dashboard", [{ id: "u1", username: "ala", roles: [] }]],
  ])("%s", async (_name, record, channelId, members) => {
    const { store, service } = storeWith({ "POST /guilds": { body: { server: { id: "g9" } } }, "GET /guilds/g9": { body: record } }, [guildRecord("g1")]);
    await store.getState().addGuild("Nowy", null, false);
    const state = store.getState();
    expect(service.routes()).toEqual(["POST /guilds", "GET /guilds/g9"]);
    expect(service.calls[0].body).toEqual({ name: "Nowy", isNetworkCentral: false });
    expect(state.guilds.map((guild) => guild.id)).toEqual(["g1", "g9"]);
    expect(state.guilds[1]).toMatchObject({ region: "europe-central", members });
    expect([state.activeGuildId, state.activeChannelId]).toEqual(["g9", channelId]);
    expect(alert).not.toHaveBeenCalled();
  });

  it.each([
    ["the create request fails", { "POST /guilds": { status: 400, body: { error: "Za długa nazwa" } } }, "Błąd podczas tworzenia serwera: Za długa nazwa"],
    ["the reply names no server", { "POST /guilds": { body: { ok: true } } }, "Błąd podczas tworzenia serwera: Unexpected reply: created server without an id"],
    ["the record cannot be read", { "POST /guilds": { body: { server: { id: "g9" } } }, "GET /guilds/g9": { status: 500 } }, "Błąd podczas tworzenia serwera: HTTP 500"],
  ])("alerts and keeps the state when %s", async (_name, routes, text) => {
    const { store } = storeWith(routes, [guildRecord("g1")]);
    const before = store.getState().guilds;
    await store.getState().addGuild("Nowy");
    expect(store.getState().guilds).toBe(before);
    expect(alert).toHaveBeenCalledWith(text);
  });

  it("addServerNetwork creates a network hub", async () => {
    const { store, service } = storeWith({ "POST /guilds": { body: { server: { id: "h1" } } }, "GET /guilds/h1": { body: { id: "h1", name: "Sieć", isNetworkCentral: true } } });
    await store.getState().addServerNetwork("Sieć", "i.png");
    expect(service.calls[0].body).toEqual({ name: "Sieć", icon: "i.png", isNetworkCentral: true });
    expect(store.getState().guilds[0].isNetworkCentral).toBe(true);
  });

  it.each([
    ["lists the new server on the hub", [], [{ id: "g9", name: "Członek" }]],
    ["does not list it twice", [{ id: "g9", name: "Członek" }], [{ id: "g9", name: "Członek" }]],
  ])("addServerToNetwork %s", async (_name, listed, expected) => {
    const { store, service } = storeWith(
      { "POST /guilds": { body: { server: { id: "g9" } } }, "GET /guilds/g9": { body: { id: "g9", name: "Członek", networkId: "h1" } } },
      [guildRecord("h1", { isNetworkCentral: true, networkServers: listed })],
    );
    await store.getState().addServerToNetwork("h1", "Członek", null);
    expect(service.calls[0].body).toEqual({ name: "Członek", isNetworkCentral: false, networkId: "h1" });
    expect(store.getState().guilds[0].networkServers).toEqual(expected);
  });
});

describe("network rules and membership (local only)", () => {
  it.each([
    ["addNetworkRule appends", (s: any) => s.addNetworkRule("g1", "r2"), { networkRules: ["r1", "r2"] }],
    ["updateNetworkRules replaces", (s: any) => s.updateNetworkRules("g1", ["x"]), { networkRules: ["x"] }],
    ["setNetworkMainServer", (s: any) => s.setNetworkMainServer("g1", "g2"), { mainServerId: "g2" }],
  ])("%s", (_name, act, expected) => {
    const { store, service } = storeWith({}, [guildRecord("g1", { networkRules: ["r1"] })]);
    act(store.getState());
    expect(store.getState().guilds[0]).toMatchObject(expected);
    expect(service.calls).toEqual([]);
  });

  it("addNetworkRule creates the list", () => {
    const { store } = storeWith({}, [guildRecord("g1")]);
    store.getState().addNetworkRule("g1", "r1");
    expect(store.getState().guilds[0].networkRules).toEqual(["r1"]);
  });

  it.each([
    ["adds the user and selects the first channel", [member("u2")], ["u2", "u1"], "v1"],
    ["does not add the user twice", [member("u1")], ["u1"], "v1"],
  ])("joinNetworkServer %s", (_name, members, memberIds, channelId) => {
    const { store, service } = storeWith({}, [
      guildRecord("g0"),
      guildRecord("g1", { members, categories: [category("k", [voiceChannel("v1"), textChannel("t1")])] }),
    ]);
    store.getState().joinNetworkServer("g1");
    const state = store.getState();
    expect(state.guilds[1].members.map((entry) => entry.id)).toEqual(memberIds);
    expect([state.activeGuildId, state.activeChannelId]).toEqual(["g1", channelId]);
    expect(service.calls).toEqual([]);
  });

  it("joinNetworkServer of an unknown guild changes nothing", () => {
    const { store } = storeWith({}, [guildRecord("g0")]);
    const before = store.getState();
    store.getState().joinNetworkServer("gx");
    expect(store.getState()).toBe(before);
  });
});

describe("updateGuild", () => {
  it.each([
    ["reply icon wins", { name: "Nowa", icon: "mine.png", topic: "local" }, { icon: "served.png" }, "served.png"],
    ["reply icon null clears it even if the change carried one", { icon: "mine.png" }, { icon: null }, null],
    ["no icon in the reply: the change's icon", { icon: "mine.png" }, {}, "mine.png"],
    ["neither carries an icon: the guild keeps its own", { name: "Nowa" }, {}, "old.png"],
  ])("%s", async (_name, changes, reply, icon) => {
    const { store, service } = storeWith({ "PUT /guilds/g1": { body: reply } }, [guildRecord("g1", { icon: "old.png", region: "eu" })]);
    await store.getState().updateGuild("g1", changes);
    const sent = Object.fromEntries(Object.entries(changes).filter(([key]) => ["name", "icon", "region", "verificationLevel"].includes(key)));
    expect(service.calls[0].body).toEqual(sent);
    expect(store.getState().guilds[0]).toMatchObject({ ...changes, icon, region: "eu" });
  });

  it("a failure alerts and leaves the guild unchanged", async () => {
    const { store } = storeWith({ "PUT /guilds/g1": { status: 403, body: { error: "Brak uprawnień" } } }, [guildRecord("g1")]);
    const before = store.getState().guilds[0];
    await store.getState().updateGuild("g1", { name: "X" });
    expect(store.getState().guilds[0]).toBe(before);
    expect(alert).toHaveBeenCalledWith("Błąd podczas aktualizacji ustawień serwera: Brak uprawnień");
  });
});

describe("deleteGuild (local only)", () => {
  const guilds = () => [
    guildRecord("g1", { categories: [category("k1", [textChannel("t1")])] }),
    guildRecord("g2", { categories: [category("k2", [voiceChannel("v2"), textChannel("t2")])] }),
    guildRecord("g3", { categories: [category("k3")] }),
  ];

  it.each([
    ["the active one: the first remaining becomes active with its first channel", "g1", "g1", "t1", ["g2", "g3"], "g2", "v2"],
    ["another one: the selection stays", "g1", "g3", "t1", ["g1", "g2"], "g1", "t1"],
  ])("%s", (_name, active, deleted, channelBefore, remaining, activeAfter, channelAfter) => {
    const { store, service } = storeWith({}, guilds());
    store.setState({ activeGuildId: active, activeChannelId: channelBefore });
    store.getState().deleteGuild(deleted);
    const state = store.getState();
    expect(state.guilds.map((guild) => guild.id)).toEqual(remaining);
    expect([state.activeGuildId, state.activeChannelId]).toEqual([activeAfter, channelAfter]);
    expect(service.calls).toEqual([]);
  });

  it("the active one when the first remaining guild's first category is empty: the channel stays", () => {
    const { store } = storeWith({}, [guilds()[1], guilds()[2], guilds()[0]]);
    store.setState({ activeGuildId: "g2", activeChannelId: "t2" });
    store.getState().deleteGuild("g2");
    expect([store.getState().activeGuildId, store.getState().activeChannelId]).toEqual(["g3", "t2"]);
  });

  it("deleting the last guild returns to the private area", () => {
    const { store } = storeWith({}, [guildRecord("g1", { categories: [category("k1", [textChannel("t1")])] })]);
    store.setState({ activeChannelId: "t1" });
    store.getState().deleteGuild("g1");
    expect([store.getState().activeGuildId, store.getState().activeChannelId]).toEqual(["", "friends"]);
  });
});
