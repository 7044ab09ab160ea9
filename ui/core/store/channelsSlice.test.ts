import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { category, channelLayout, guildRecord, textChannel, voiceChannel } from "../testing/fixtures";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";
import { channelName } from "./channelsSlice";
import type { GuildRecord } from "./types";

let error: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  localStorage.clear();
  error = vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function storeWith(routes: Record<string, FakeReply>, guilds: GuildRecord[]) {
  const service = installFakeFetch(routes);
  const store = createVantroStore();
  store.setState({ guilds, activeGuildId: "", activeChannelId: "friends" });
  return { store, service };
}

const twoCategories = () =>
  guildRecord("g1", { categories: [category("k1", [textChannel("t1"), textChannel("t2"), textChannel("t3")]), category("k2", [voiceChannel("v1")])] });

describe("channel names", () => {
  it.each([
    ["  Moje   Kanały  Gier ", "moje-kanały-gier"],
    ["Ogólny\tczat\nnocny", "ogólny-czat-nocny"],
    ["   ", "nowy-kanal"],
    ["", "nowy-kanal"],
  ])("%j → %s", (name, expected) => {
    expect(channelName(name)).toBe(expected);
  });
});

describe("addChannel", () => {
  it.each([
    [
      "sends the cleaned name, capital type and category; places the reply's channel in the reply's category",
      ["k1", " Nowy  Głos ", "voice", 5],
      { channel: { id: "c9", name: "nowy-głos", type: "VOICE", categoryId: "k2" } },
      { name: "nowy-głos", type: "VOICE", categoryId: "k1" },
      { k1: ["t1", "t2", "t3"], k2: ["v1", "c9"] },
      { id: "c9", type: "voice", categoryId: "k2", userLimit: 5, voiceUsers: [] },
    ],
    [
      "a reply that is the channel itself, no category in it: the given category",
      ["k1", "", undefined, undefined],
      { id: "c9", name: "nowy-kanal", type: "text" },
      { name: "nowy-kanal", type: "TEXT", categoryId: "k1" },
      { k1: ["t1", "t2", "t3", "c9"], k2: ["v1"] },
      { id: "c9", type: "text", categoryId: "k1" },
    ],
    [
      "a long client-made category id is not sent; unknown category falls back to the first",
      ["cat-0123456789abcdefghij", "x", "text", undefined],
      { id: "c9", name: "x" },
      { name: "x", type: "TEXT" },
      { k1: ["t1", "t2", "t3", "c9"], k2: ["v1"] },
      { id: "c9", categoryId: "k1" },
    ],
    [
      "a channel already present is not added twice",
      ["k1", "t1", "text", undefined],
      { id: "t1", name: "t1", categoryId: "k1" },
      { name: "t1", type: "TEXT", categoryId: "k1" },
      { k1: ["t1", "t2", "t3"], k2: ["v1"] },
      { id: "t1" },
    ],
  ] as const)("%s", async (_name, args, reply, sent, layout, created) => {
    const { store, service } = storeWith({ "POST /guilds/g1/channels": { body: reply } }, [twoCategories()]);
    await store.getState().addChannel("g1", ...(args as [string, string, string | undefined, number | undefined]));
    const state = store.getState();
    expect(service.calls[0].body).toEqual(sent);
    expect(channelLayout(state.guilds[0])).toEqual(layout);
    const channel = state.guilds[0].categories.flatMap((entry) => entry.channels).find((entry) => entry.id === created.id);
    expect(channel).toMatchObject(created);
    expect([state.activeGuildId, state.activeChannelId]).toEqual(["g1", created.id]);
  });

  it("a guild without categories gets the category OGÓLNE", async () => {
    const { store } = storeWith({ "POST /guilds/g1/channels": { body: { id: "c9", name: "a" } } }, [guildRecord("g1")]);
    await store.getState().addChannel("g1", null, "a", "text");
    const categories = store.getState().guilds[0].categories;
    expect(categories).toHaveLength(1);
    expect(categories[0]).toMatchObject({ name: "OGÓLNE", channels: [{ id: "c9", categoryId: categories[0].id }] });
    expect(categories[0].id).toMatch(/^cat-[0-9a-z]{1,9}$/);
  });

  it.each([
    ["a failed request", { status: 500 }],
    ["a reply without an id", { body: { ok: true } }],
  ])("%s: the channel is added locally with a c- id and selected", async (_name, reply) => {
    const { store } = storeWith({ "POST /guilds/g1/channels": reply }, [twoCategories()]);
    await store.getState().addChannel("g1", "k2", " Lokalny Kanał", "voice", 3);
    const state = store.getState();
    const added = state.guilds[0].categories[1].channels[1];
    expect(added).toMatchObject({ name: "lokalny-kanał", type: "voice", categoryId: "k2", userLimit: 3, voiceUsers: [] });
    expect(added.id).toMatch(/^c-[0-9a-z]{1,9}$/);
    expect(state.activeChannelId).toBe(added.id);
    expect(error).toHaveBeenCalledWith("[API Channel Creation Failed, using local fallback]", expect.anything());
  });

  it("does nothing when the guild is removed while the request runs", async () => {
    const { store } = storeWith({}, [twoCategories()]);
    const pending = store.getState().addChannel("g1", "k1", "a");
    store.getState().deleteGuild("g1");
    await pending;
    expect(store.getState().guilds).toEqual([]);
    expect(store.getState().activeChannelId).toBe("friends");
  });
});

describe("deleteChannel, addCategory, deleteCategory", () => {
  it.each([
    ["deleteChannel removes it after success", { "DELETE /guilds/g1/channels/t2": { body: {} } }, (s: any) => s.deleteChannel("g1", "k1", "t2"), { k1: ["t1", "t3"], k2: ["v1"] }],
    ["deleteChannel removes it even when the request fails", { "DELETE /guilds/g1/channels/t2": { status: 500 } }, (s: any) => s.deleteChannel("g1", "k1", "t2"), { k1: ["t1", "t3"], k2: ["v1"] }],
    ["deleteCategory removes it after success", { "DELETE /guilds/g1/categories/k2": { body: {} } }, (s: any) => s.deleteCategory("g1", "k2"), { k1: ["t1", "t2", "t3"] }],
    ["deleteCategory removes it even when the request fails", {}, (s: any) => s.deleteCategory("g1", "k2"), { k1: ["t1", "t2", "t3"] }],
    ["addCategory appends the service's category", { "POST /guilds/g1/categories": { body: { id: "k9", name: "Nowa" } } }, (s: any) => s.addCategory("g1", "Nowa"), { k1: ["t1", "t2", "t3"], k2: ["v1"], k9: [] }],
    ["addCategory does not duplicate a known id", { "POST /guilds/g1/categories": { body: { id: "k2", name: "K2" } } }, (s: any) => s.addCategory("g1", "K2"), { k1: ["t1", "t2", "t3"], k2: ["v1"] }],
  ])("%s", async (_name, routes, act, layout) => {
    const { store } = storeWith(routes, [twoCategories()]);
    await act(store.getState());
    expect(channelLayout(store.getState().guilds[0])).toEqual(layout);
  });

  it.each([
    ["a given name", "Rozmowy", "Rozmowy", "ROZMOWY"],
    ["no name", "", "NOWA KATEGORIA", "NOWA KATEGORIA"],
  ])("addCategory with %s falls back to a local upper-case category", async (_name, name, sent, local) => {
    const { store, service } = storeWith({ "POST /guilds/g1/categories": { status: 500 } }, [twoCategories()]);
    await store.getState().addCategory("g1", name);
    expect(service.calls[0].body).toEqual({ name: sent });
    const added = store.getState().guilds[0].categories[2];
    expect(added).toMatchObject({ name: local, channels: [] });
    expect(added.id).toMatch(/^cat-/);
    expect(error).toHaveBeenCalledWith("[API Category Creation Failed, using local fallback]", expect.anything());
  });
});

describe("reordering (local only)", () => {
  const threeCategories = () => guildRecord("g1", { categories: [category("a"), category("b"), category("c")] });

  it.each([
    [0, 2, ["b", "c", "a"]],
    [2, 0, ["c", "a", "b"]],
    [1, 1, ["a", "b", "c"]],
    [0, 3, ["a", "b", "c"]],
    [-1, 0, ["a", "b", "c"]],
    [5, 1, ["a", "b", "c"]],
  ])("reorderCategories %i → %i", (from, to, order) => {
    const { store, service } = storeWith({}, [threeCategories()]);
    store.getState().reorderCategories("g1", from, to);
    expect(store.getState().guilds[0].categories.map((entry) => entry.id)).toEqual(order);
    expect(service.calls).toEqual([]);
  });

  it.each([
    ["to another category at an index", "t1", "k1", "k2", 0, { k1: ["t2", "t3"], k2: ["t1", "v1"] }],
    ["an index beyond the end appends", "t1", "k1", "k2", 99, { k1: ["t2", "t3"], k2: ["v1", "t1"] }],
    ["a negative index inserts at the front", "t3", "k1", "k2", -4, { k1: ["t1", "t2"], k2: ["t3", "v1"] }],
    ["within one category", "t1", "k1", "k1", 2, { k1: ["t2", "t3", "t1"], k2: ["v1"] }],
    ["a channel not in the source category: nothing", "v1", "k1", "k2", 0, { k1: ["t1", "t2", "t3"], k2: ["v1"] }],
    ["an unknown target category: nothing", "t1", "k1", "kx", 0, { k1: ["t1", "t2", "t3"], k2: ["v1"] }],
  ])("reorderChannel %s", (_name, channelId, from, to, index, layout) => {
    const { store } = storeWith({}, [twoCategories()]);
    store.getState().reorderChannel("g1", channelId, from, to, index);
    const guild = store.getState().guilds[0];
    expect(channelLayout(guild)).toEqual(layout);
    for (const entry of guild.categories) for (const channel of entry.channels) expect(channel.categoryId).toBe(entry.id);
  });
});
