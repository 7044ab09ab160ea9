import { beforeEach, describe, expect, it } from "vitest";
import { category, guildRecord, textChannel, voiceChannel } from "../testing/fixtures";
import { createVantroStore } from ".";
import type { GuildRecord } from "./types";

beforeEach(() => localStorage.clear());

function voiceUsers(guilds: GuildRecord[]): Record<string, string[]> {
  return Object.fromEntries(
    guilds.flatMap((guild) => guild.categories.flatMap((entry) => entry.channels.map((channel) => [channel.id, channel.voiceUsers]))),
  );
}

function voiceStore() {
  const store = createVantroStore();
  store.setState({
    currentUser: { id: "me" },
    guilds: [
      guildRecord("g1", { categories: [category("k1", [voiceChannel("v1", ["u2"]), voiceChannel("v2", ["u3"]), textChannel("t1")])] }),
      guildRecord("g2", { categories: [category("k2", [voiceChannel("v3")])] }),
    ],
  });
  return store;
}

describe("setVoiceChannel", () => {
  it.each([
    ["joining from nowhere", null, "v1", { v1: ["u2", "me"], v2: ["u3"], t1: [], v3: [] }],
    ["moving within one category", "v1", "v2", { v1: ["u2"], v2: ["u3", "me"], t1: [], v3: [] }],
    ["moving to another guild", "v1", "v3", { v1: ["u2"], v2: ["u3"], t1: [], v3: ["me"] }],
    ["leaving", "v1", null, { v1: ["u2"], v2: ["u3"], t1: [], v3: [] }],
    ["a text channel is never touched", null, "t1", { v1: ["u2"], v2: ["u3"], t1: [], v3: [] }],
  ])("%s", (_name, previous, next, expected) => {
    const store = voiceStore();
    if (previous) store.getState().setVoiceChannel(previous);
    store.getState().setVoiceChannel(next);
    expect(store.getState().activeVoiceChannelId).toBe(next);
    expect(voiceUsers(store.getState().guilds)).toEqual(expected);
  });

  it("the own id is not listed twice", () => {
    const store = voiceStore();
    store.getState().setVoiceChannel("v1");
    store.getState().setVoiceChannel("v1");
    expect(voiceUsers(store.getState().guilds).v1).toEqual(["u2", "me"]);
  });

  it("without a signed-in user only the active room changes", () => {
    const store = voiceStore();
    store.setState({ currentUser: {} });
    const guilds = store.getState().guilds;
    store.getState().setVoiceChannel("v1");
    expect(store.getState().guilds).toBe(guilds);
  });
});

describe("mute, deafen, speaking", () => {
  it.each([
    ["mute", (s: any) => s.toggleMute(), { isMuted: false, isDeafened: false }, { isMuted: true, isDeafened: false }],
    ["unmute", (s: any) => s.toggleMute(), { isMuted: true, isDeafened: false }, { isMuted: false, isDeafened: false }],
    ["deafen also mutes", (s: any) => s.toggleDeafen(), { isMuted: false, isDeafened: false }, { isMuted: true, isDeafened: true }],
    ["undeafen leaves mute as it is", (s: any) => s.toggleDeafen(), { isMuted: true, isDeafened: true }, { isMuted: true, isDeafened: false }],
  ])("%s", (_name, act, before, after) => {
    const store = createVantroStore();
    store.setState(before);
    act(store.getState());
    expect({ isMuted: store.getState().isMuted, isDeafened: store.getState().isDeafened }).toEqual(after);
  });

  it("setSpeaking sets one entry", () => {
    const store = createVantroStore();
    store.getState().setSpeaking("u2", true);
    store.getState().setSpeaking("u3", true);
    store.getState().setSpeaking("u2", false);
    expect(store.getState().speakingUsers).toEqual({ u2: false, u3: true });
  });

  it("updateVoiceChannelUsers sets the list of that channel only", () => {
    const store = voiceStore();
    store.getState().updateVoiceChannelUsers("v2", ["a", "b"]);
    expect(voiceUsers(store.getState().guilds)).toEqual({ v1: ["u2"], v2: ["a", "b"], t1: [], v3: [] });
  });
});
