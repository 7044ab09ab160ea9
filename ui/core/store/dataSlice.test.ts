import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setGatewaySocket } from "../gateway/connection";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";
import type { GuildRecord } from "./types";

beforeEach(() => localStorage.clear());
afterEach(() => {
  setGatewaySocket(null);
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

async function loadWith(replies: Partial<Record<"me" | "friends" | "requests" | "guilds", FakeReply>>, prepare?: (store: ReturnType<typeof createVantroStore>) => void) {
  installFakeFetch({
    ...(replies.me && { "GET /auth/me": replies.me }),
    ...(replies.friends && { "GET /users/friends": replies.friends }),
    ...(replies.requests && { "GET /users/friends/requests": replies.requests }),
    ...(replies.guilds && { "GET /guilds": replies.guilds }),
  });
  const store = createVantroStore();
  prepare?.(store);
  await store.getState().initData();
  return store.getState();
}

const channel = (id: string, type?: string, extra = {}) => ({ id, name: id, ...(type === undefined ? {} : { type }), ...extra });
const guild = (id: string, categories: unknown[] = [], extra = {}) => ({ id, name: id, categories, ...extra });

describe("initData: signed-in user", () => {
  it.each([
    [
      "fills defaults and keeps the fields it does not name",
      { id: "u1", username: "ala", email: "a@x" },
      { activity: { name: "Gra" }, displayName: "Held", fivemIdentifiers: ["x"] },
      { id: "u1", username: "ala", displayName: "Held", tag: "!#", banner: null, aboutMe: "", customStatus: "", status: "online", email: "a@x", activity: { name: "Gra" }, fivemIdentifiers: ["x"] },
    ],
    [
      "takes the reply's display name and tag",
      { id: "u1", username: "ala", displayName: "Ala", tag: "0001", banner: "b.png", aboutMe: "hej" },
      {},
      { displayName: "Ala", tag: "0001", banner: "b.png", aboutMe: "hej" },
    ],
    ["no display name anywhere gives null", { id: "u1" }, {}, { displayName: null }],
  ])("%s", async (_name, me, held, expected) => {
    const state = await loadWith({ me: { body: me } }, (store) => store.setState({ currentUser: held }));
    expect(state.currentUser).toMatchObject(expected);
  });

  it("a failed auth.me keeps the held user", async () => {
    const state = await loadWith({ me: { status: 500 } }, (store) => store.setState({ currentUser: { id: "u1", username: "held" } }));
    expect(state.currentUser).toEqual({ id: "u1", username: "held" });
  });
});

describe("initData: friends and requests", () => {
  it("normalises friends", async () => {
    const state = await loadWith({
      friends: {
        body: [
          { id: "f1", username: "bob", status: "idle", customStatus: "", aboutMe: "o mnie", email: "", activity: "gra" },
          { id: "f2", username: "cyd", activity: { name: "CS2" }, banner: "b.png", isPlatformAdmin: true },
        ],
      },
    });
    expect(state.friends).toEqual([
      { id: "f1", username: "bob", status: "idle", aboutMe: "o mnie", isFriend: true, joinedAt: "", banner: null, isPlatformAdmin: false, activity: null },
      { id: "f2", username: "cyd", status: undefined, isFriend: true, joinedAt: "", banner: null, isPlatformAdmin: false, activity: { name: "CS2" } },
    ]);
  });

  it.each([
    [
      "list form",
      [
        { id: "r1", from: { id: "u2" }, type: "outgoing", timestamp: "t1" },
        { id: "r2", user: { id: "u3" }, createdAt: "t2" },
      ],
      [
        { id: "r1", friendshipId: "r1", user: { id: "u2" }, from: { id: "u2" }, type: "outgoing", timestamp: "t1" },
        { id: "r2", friendshipId: "r2", user: { id: "u3" }, from: { id: "u3" }, type: "incoming", timestamp: "t2" },
      ],
    ],
    [
      "object form, incoming first, 'all' ignored",
      { outgoing: [{ id: "o1", friendshipId: "f-o1", type: "x" }], incoming: [{ id: "i1", sender: { id: "u2" } }], all: [{ id: "zz" }] },
      [
        { id: "i1", sender: { id: "u2" }, type: "incoming" },
        { id: "o1", friendshipId: "f-o1", type: "outgoing" },
      ],
    ],
    ["object form with a missing list", { incoming: [{ id: "i1" }] }, [{ id: "i1", type: "incoming" }]],
  ])("requests in %s", async (_name, reply, expected) => {
    const state = await loadWith({ requests: { body: reply } });
    expect(state.friendRequests).toEqual(expected);
  });

  it("failed requests fall back to empty lists", async () => {
    const state = await loadWith({}, (store) => store.setState({ friends: [{ id: "old" }] }));
    expect([state.friends, state.friendRequests, state.guilds]).toEqual([[], [], []]);
  });
});

describe("initData: guilds", () => {
  it("normalises a guild with defaults, members, channel types and drops unnamed fields", async () => {
    const state = await loadWith({
      guilds: {
        body: [
          {
            id: "g1",
            name: "Serwer",
            ownerId: "u1",
            networkId: "",
            secret: "not kept",
            members: [
              { user: { id: "u1", username: "ala" }, memberRoles: [{ role: { id: "r1", name: "Admin" } }, { role: "r2" }] },
              { user: { id: "u2" } },
            ],
            categories: [
              {
                id: "k1",
                name: "Kanały",
                position: 0,
                channels: [channel("c1", "TEXT", { topic: "t" }), channel("c2", "VOICE", { voiceUsers: ["u2"] }), channel("c3"), channel("c4", "Announcement")],
              },
            ],
          },
        ],
      },
    });
    expect(state.guilds).toEqual([
      {
        id: "g1",
        name: "Serwer",
        icon: null,
        banner: null,
        ownerId: "u1",
        region: "europe-central",
        verificationLevel: "none",
        boostLevel: 0,
        boostCount: 0,
        roles: [],
        members: [
          { id: "u1", username: "ala", roles: ["r1", "r2"] },
          { id: "u2", roles: [] },
        ],
        categories: [
          {
            id: "k1",
            name: "Kanały",
            position: 0,
            channels: [
              { id: "c1", name: "c1", type: "text", topic: "t", voiceUsers: [] },
              { id: "c2", name: "c2", type: "voice", voiceUsers: ["u2"] },
              { id: "c3", name: "c3", type: "text", voiceUsers: [] },
              { id: "c4", name: "c4", type: "text", voiceUsers: [] },
            ],
          },
        ],
        isNetworkCentral: undefined,
        isNetworkMain: undefined,
        networkServers: [],
      },
    ]);
  });

  it("keeps a non-empty networkId and sent values", async () => {
    const state = await loadWith({
      guilds: { body: [guild("g1", [], { networkId: "hub", icon: "i.png", region: "us", boostLevel: 2, isNetworkMain: true })] },
    });
    expect(state.guilds[0]).toMatchObject({ networkId: "hub", icon: "i.png", region: "us", boostLevel: 2, isNetworkMain: true });
  });

  it.each([
    ["first guild and its first channel of any type", [guild("g1", [{ id: "k", channels: [channel("v1", "voice"), channel("t1", "text")] }]), guild("g2")], "", "g1", "v1"],
    ["a guild without channels leaves the channel on friends", [guild("g1")], "", "g1", "friends"],
    ["a selection already made is kept", [guild("g1", [{ id: "k", channels: [channel("t1")] }])], "g9", "g9", "friends"],
    ["no guilds: nothing selected", [], "", "", "friends"],
  ])("selection: %s", async (_name, guilds, activeBefore, activeGuildId, activeChannelId) => {
    const state = await loadWith({ guilds: { body: guilds } }, (store) => store.setState({ activeGuildId: activeBefore }));
    expect([state.activeGuildId, state.activeChannelId]).toEqual([activeGuildId, activeChannelId]);
  });

  it("the data-load selection sends nothing over the gateway", async () => {
    const emit = vi.fn();
    setGatewaySocket({ emit });
    await loadWith({ guilds: { body: [guild("g1", [{ id: "k", channels: [channel("t1")] }])] } });
    expect(emit).not.toHaveBeenCalled();
  });
});

describe("initData: replies of an unexpected shape", () => {
  it.each([
    ["guilds not a list", { guilds: { body: { guilds: [] } } }],
    ["friends not a list", { friends: { body: { list: [] } } }],
    ["requests neither list nor object", { requests: { body: "42" } }],
    ["requests with a non-list 'incoming'", { requests: { body: { incoming: 5 } } }],
    ["a guild without an id", { guilds: { body: [{ name: "x" }] } }],
    ["a member entry without a user", { guilds: { body: [guild("g1", [], { members: [{ memberRoles: [] }] })] } }],
    ["a channel list that is not a list", { guilds: { body: [guild("g1", [{ id: "k", channels: "c1" }])] } }],
  ] as const)("%s: logged, state as it was", async (_name, replies) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    const before = { currentUser: { id: "u1" }, friends: [{ id: "f0" }], guilds: [guild("g0") as unknown as GuildRecord] };
    const state = await loadWith(
      { me: { body: { id: "u1", username: "new" } }, friends: { body: [{ id: "f1" }] }, ...replies },
      (store) => store.setState(before),
    );
    expect({ currentUser: state.currentUser, friends: state.friends, guilds: state.guilds }).toEqual(before);
    expect(error).toHaveBeenCalledTimes(1);
  });
});

describe("navigation", () => {
  const guilds = [
    guild("g1", [
      { id: "k1", channels: [channel("v1", "voice"), channel("t1", "text")] },
      { id: "k2", channels: [channel("t2", "text")] },
    ]),
    guild("g2", [{ id: "k3", channels: [channel("v2", "voice")] }]),
  ];

  async function navStore() {
    const state = await loadWith({ guilds: { body: guilds } });
    const emit = vi.fn();
    setGatewaySocket({ emit });
    const store = createVantroStore();
    store.setState({ guilds: state.guilds });
    return { store, emit };
  }

  it.each([
    ["a guild selects its first text channel", "g1", "v1", "t1"],
    ["a guild with only voice channels keeps the channel", "g2", "t1", "t1"],
    ["an unknown guild keeps the channel", "gx", "t1", "t1"],
  ])("selectGuild: %s", async (_name, guildId, channelBefore, channelAfter) => {
    const { store, emit } = await navStore();
    store.setState({ activeChannelId: channelBefore, activePanelTab: "fivem" });
    store.getState().selectGuild(guildId);
    expect(store.getState()).toMatchObject({ activeGuildId: guildId, activeChannelId: channelAfter, activePanelTab: "chat" });
    expect(emit).not.toHaveBeenCalled();
  });

  it.each([
    ["friends empties the guild", "g1", "friends", ""],
    ["a dm- id empties the guild", "g1", "dm-u5", ""],
    ["a channel of the active guild keeps it", "g1", "t2", "g1"],
    ["a channel of another guild makes that guild active", "g1", "v2", "g2"],
    ["a channel no guild holds keeps the guild", "g2", "c-unknown", "g2"],
    ["the dashboard entry keeps the guild", "g2", "server-dashboard", "g2"],
  ])("selectChannel: %s, and joins it on the gateway", async (_name, guildBefore, channelId, guildAfter) => {
    const { store, emit } = await navStore();
    store.setState({ activeGuildId: guildBefore });
    store.getState().selectChannel(channelId);
    expect([store.getState().activeChannelId, store.getState().activeGuildId]).toEqual([channelId, guildAfter]);
    expect(emit).toHaveBeenCalledWith("channel:join", { channelId });
  });

  it("selectChannel works without a gateway and when sending fails", async () => {
    const { store } = await navStore();
    setGatewaySocket(null);
    store.getState().selectChannel("t2");
    setGatewaySocket({ emit: () => { throw new Error("closed"); } });
    expect(() => store.getState().selectChannel("t1")).not.toThrow();
    expect(store.getState().activeChannelId).toBe("t1");
  });

  it("setPanelTab and setActiveDMUser", () => {
    const store = createVantroStore();
    store.getState().setPanelTab("fivem");
    store.getState().setActiveDMUser("u3");
    expect([store.getState().activePanelTab, store.getState().activeDMUserId]).toEqual(["fivem", "u3"]);
  });
});

describe("updateUserSettings", () => {
  function stubColorScheme(prefersDark: boolean) {
    vi.stubGlobal("matchMedia", (query: string) => ({ matches: query === "(prefers-color-scheme: dark)" && prefersDark }));
  }

  it.each([
    ["light", false, "light"],
    ["dark", false, "dark"],
    ["system", false, "light"],
    ["system", true, "dark"],
  ] as const)("theme %s (platform prefers dark: %s) gives the class %s", (theme, prefersDark, expected) => {
    stubColorScheme(prefersDark);
    const root = document.documentElement;
    root.className = "dark light other";
    createVantroStore().getState().updateUserSettings({ theme });
    expect([...root.classList].sort()).toEqual([expected, "other"].sort());
  });

  it("merges other settings without touching the theme class", () => {
    document.documentElement.className = "dark";
    const store = createVantroStore();
    store.getState().updateUserSettings({ zoom: 125, muteSounds: true });
    expect(store.getState().userSettings).toMatchObject({ zoom: 125, muteSounds: true, theme: "dark", pttKey: "V" });
    expect(document.documentElement.className).toBe("dark");
  });
});
