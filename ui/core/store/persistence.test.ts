import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { breakLocalStorage, readPersisted, writePersisted } from "../testing/fakes";
import { createVantroStore, defaultUserSettings } from ".";

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

describe("store start", () => {
  it("first start with empty storage: defaults everywhere", () => {
    const state = createVantroStore().getState();
    expect(state).toMatchObject({
      currentUser: {},
      isAuthenticated: false,
      authToken: null,
      activeGuildId: "",
      activeChannelId: "friends",
      activePanelTab: "chat",
      messages: {},
      speakingUsers: {},
      maxFileSizeLimit: 25,
      registrationEnabled: true,
      platformStats: { users: 3847, guilds: 142, messagesPerSecond: 28, cpu: 23.5, ram: 51.2, disk: 38.7 },
    });
    expect(state.userSettings).toEqual(defaultUserSettings());
    expect(state.userSettings.theme).toBe("dark");
  });

  it("nobody is marked as speaking at start", () => {
    expect(createVantroStore().getState().speakingUsers).toEqual({});
  });

  it("two stores never share lists", () => {
    const first = createVantroStore();
    first.getState().setSpeaking("u1", true);
    expect(createVantroStore().getState().speakingUsers).toEqual({});
  });

  const saved = {
    currentUser: { id: "u1", username: "ala" },
    isAuthenticated: true,
    authToken: "a1",
    userSettings: { theme: "light", zoom: 110 },
  };

  it.each([
    ["version 0", 0, true],
    ["no version at all", undefined, true],
    ["a non-numeric version", "0", true],
    ["another version", 1, false],
  ])("a saved record with %s", (_name, version, applied) => {
    localStorage.setItem("vantro-store-v4", JSON.stringify({ state: saved, ...(version === undefined ? {} : { version }) }));
    const state = createVantroStore().getState();
    if (applied) {
      expect(state).toMatchObject({ currentUser: saved.currentUser, isAuthenticated: true, authToken: "a1" });
      // The saved settings replace the defaults whole: keys an older client lacked stay absent.
      expect(state.userSettings).toEqual({ theme: "light", zoom: 110 });
    } else {
      expect(state.currentUser).toEqual({});
      expect(state.userSettings).toEqual(defaultUserSettings());
    }
  });

  it.each([
    ["not JSON", "{broken"],
    ["a bare value", "42"],
    ["a state that is not a record", JSON.stringify({ state: "x", version: 0 })],
  ])("a stored record that is %s leaves the defaults", (_name, text) => {
    localStorage.setItem("vantro-store-v4", text);
    const state = createVantroStore().getState();
    expect(state.currentUser).toEqual({});
    expect(state.userSettings).toEqual(defaultUserSettings());
  });

  it("fields of the wrong kind keep their defaults, the usable ones are kept", () => {
    writePersisted({ currentUser: null, isAuthenticated: "yes", authToken: 5, userSettings: { theme: "light" } });
    const state = createVantroStore().getState();
    expect([state.currentUser, state.isAuthenticated, state.authToken]).toEqual([{}, false, null]);
    expect(state.userSettings).toEqual({ theme: "light" });
  });

  it("only the four fields are taken from a saved record", () => {
    writePersisted({ ...saved, activeChannelId: "c9", friends: [{ id: "x" }] });
    const state = createVantroStore().getState();
    expect(state.activeChannelId).toBe("friends");
    expect(state.friends).toEqual([]);
  });
});

describe("store saving", () => {
  it("writes exactly the four fields as {state, version: 0} after every change", () => {
    const store = createVantroStore();
    const written: string[] = [];
    const setItem = vi.spyOn(Storage.prototype, "setItem");
    store.getState().setPanelTab("fivem");
    store.getState().setSpeaking("u1", true);
    store.getState().setCurrentUser({ id: "u7" });
    for (const [key, value] of setItem.mock.calls) if (key === "vantro-store-v4") written.push(value);
    expect(written).toHaveLength(3);
    const record = readPersisted();
    expect(record?.version).toBe(0);
    expect(Object.keys(record!.state).sort()).toEqual(["authToken", "currentUser", "isAuthenticated", "userSettings"]);
    expect(record!.state.currentUser).toEqual({ id: "u7" });
  });

  it("a record of another version is replaced by the next change", () => {
    writePersisted({ currentUser: { id: "old" } }, 3);
    const store = createVantroStore();
    store.getState().updateUserSettings({ zoom: 90 });
    expect(readPersisted()).toMatchObject({ version: 0, state: { currentUser: {}, userSettings: { zoom: 90 } } });
  });

  it("unusable storage: the store keeps working in memory and warns on each change", () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => undefined);
    breakLocalStorage();
    const store = createVantroStore();
    store.getState().setPanelTab("fivem");
    store.getState().setActiveDMUser("u2");
    expect(store.getState().activePanelTab).toBe("fivem");
    expect(store.getState().activeDMUserId).toBe("u2");
    expect(warn.mock.calls.filter(([tag]) => String(tag).startsWith("[Store]"))).toHaveLength(2);
  });

  it("state objects are replaced, not mutated", () => {
    const store = createVantroStore();
    const before = store.getState();
    const settingsBefore = before.userSettings;
    store.getState().updateUserSettings({ zoom: 120 });
    expect(settingsBefore.zoom).toBe(100);
    expect(store.getState().userSettings).not.toBe(settingsBefore);
  });
});
