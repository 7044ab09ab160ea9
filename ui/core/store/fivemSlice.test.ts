import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { guildRecord } from "../testing/fixtures";
import { installFakeFetch, type FakeReply } from "../testing/fakes";
import { createVantroStore } from ".";
import type { FiveMConfig, GuildRecord } from "./types";

let error: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  localStorage.clear();
  error = vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function storeWith(routes: Record<string, FakeReply>, guild: GuildRecord) {
  const service = installFakeFetch(routes);
  const store = createVantroStore();
  store.setState({ guilds: [guild] });
  return { store, service };
}

const ok = { body: {} };

describe("updateFiveMConfig", () => {
  it.each<[string, FiveMConfig, Array<[string, unknown]>]>([
    [
      "an ip field saves the server with defaults for empty values",
      { ip: "", port: "", token: undefined, serverName: "RP", maxPlayers: null as unknown as number },
      [["POST /fivem/g1", { ip: "", port: 30120, token: "", serverName: "RP", maxPlayers: 64 }]],
    ],
    ["no ip field: nothing is saved", { serverName: "RP" }, []],
    [
      "new exports: the last one is sent",
      { exports: [{ id: "x1", name: "a" }, { id: "x2", name: "b", description: "d", endpoint: "/e", method: "POST" }] },
      [["POST /fivem/g1/exports", { name: "b", description: "d", endpoint: "/e", method: "POST" }]],
    ],
    ["exports whose first id starts with e- are known: nothing is sent", { exports: [{ id: "e-1", name: "a" }, { id: "x2", name: "b" }] }, []],
    [
      "both, in order",
      { ip: "1.2.3.4", port: 30121, token: "t", serverName: "S", maxPlayers: 10, exports: [{ name: "n" }] },
      [
        ["POST /fivem/g1", { ip: "1.2.3.4", port: 30121, token: "t", serverName: "S", maxPlayers: 10 }],
        ["POST /fivem/g1/exports", { name: "n" }],
      ],
    ],
  ])("%s", async (_name, config, requests) => {
    const { store, service } = storeWith({ "POST /fivem/g1": ok, "POST /fivem/g1/exports": ok }, guildRecord("g1", { fivem: { ip: "old", logs: [] } }));
    await store.getState().updateFiveMConfig("g1", config);
    expect(service.calls.map((call) => [call.route, call.body])).toEqual(requests);
    expect(store.getState().guilds[0].fivem).toEqual({ ip: "old", logs: [], ...config });
  });

  it("sets the configuration on a guild that had none", async () => {
    const { store } = storeWith({ "POST /fivem/g1": ok }, guildRecord("g1"));
    await store.getState().updateFiveMConfig("g1", { ip: "1.1.1.1" });
    expect(store.getState().guilds[0].fivem).toEqual({ ip: "1.1.1.1" });
  });

  it("a failure skips the rest and keeps the local configuration", async () => {
    const { store, service } = storeWith({ "POST /fivem/g1": { status: 500 } }, guildRecord("g1", { fivem: { ip: "old" } }));
    await store.getState().updateFiveMConfig("g1", { ip: "new", exports: [{ name: "n" }] });
    expect(service.routes()).toEqual(["POST /fivem/g1"]);
    expect(store.getState().guilds[0].fivem).toEqual({ ip: "old" });
    expect(error).toHaveBeenCalled();
  });
});

describe("addFiveMLog", () => {
  it.each([
    ["type wins, empty reason left out", { action: "kick", target: "p1", reason: "", type: "moderation", actionType: "x" }, { action: "kick", target: "p1", actionType: "moderation" }],
    ["actionType when there is no type", { action: "a", target: "t", reason: "r", actionType: "export" }, { action: "a", target: "t", reason: "r", actionType: "export" }],
    ["message by default", { action: "a", target: "t" }, { action: "a", target: "t", actionType: "message" }],
  ])("%s", async (_name, entry, sent) => {
    const { store, service } = storeWith({ "POST /fivem/g1/action": ok }, guildRecord("g1", { fivem: { logs: [{ action: "older" }] } }));
    await store.getState().addFiveMLog("g1", entry);
    expect(service.calls[0].body).toEqual(sent);
    expect(store.getState().guilds[0].fivem?.logs).toEqual([entry, { action: "older" }]);
  });

  it.each([
    ["a guild without a FiveM record keeps none", { "POST /fivem/g1/action": ok }, guildRecord("g1"), undefined],
    ["a failed request adds nothing", { "POST /fivem/g1/action": { status: 500 } }, guildRecord("g1", { fivem: {} }), {}],
    ["creates the log list", { "POST /fivem/g1/action": ok }, guildRecord("g1", { fivem: {} }), { logs: [{ action: "a" }] }],
  ])("%s", async (_name, routes, guild, fivem) => {
    const { store } = storeWith(routes, guild);
    await store.getState().addFiveMLog("g1", { action: "a" });
    expect(store.getState().guilds[0].fivem).toEqual(fivem);
  });
});
