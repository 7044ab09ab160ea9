import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { settings } from "../config";
import { installFakeFetch, writePersisted } from "../testing/fakes";
import { absoluteFileUrl, deriveAddresses, resetDerivedAddresses } from "./addresses";
import { apiRequest, readAuthToken } from "./client";
import { api } from "./endpoints";

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("addresses derived from apiBaseUrl", () => {
  it.each([
    ["https://chat.example", "https://chat.example/api", "https://chat.example"],
    ["https://chat.example/api", "https://chat.example/api", "https://chat.example"],
    // A trailing slash would otherwise give ".../api//api"; it is dropped first.
    ["https://chat.example/api/", "https://chat.example/api", "https://chat.example"],
    ["https://chat.example/", "https://chat.example/api", "https://chat.example"],
    ["http://127.0.0.1:8787/v2", "http://127.0.0.1:8787/v2/api", "http://127.0.0.1:8787/v2"],
    ["https://chat.example/apis", "https://chat.example/apis/api", "https://chat.example/apis"],
  ])("%s → root %s, origin %s", (base, root, origin) => {
    expect(deriveAddresses(base)).toEqual({ apiRoot: root, serviceOrigin: origin });
  });

  it("derives once, on first use, from the settings in force then", () => {
    const saved = settings.apiBaseUrl;
    try {
      resetDerivedAddresses();
      settings.apiBaseUrl = "https://late.example/api";
      expect(absoluteFileUrl("/files/a.png")).toBe("https://late.example/files/a.png");
      settings.apiBaseUrl = "https://other.example";
      expect(absoluteFileUrl("/files/a.png")).toBe("https://late.example/files/a.png");
    } finally {
      settings.apiBaseUrl = saved;
      resetDerivedAddresses();
    }
  });

  it.each([
    ["https://cdn.example/x.png", "https://cdn.example/x.png"],
    ["http://127.0.0.1:9/x.png", "http://127.0.0.1:9/x.png"],
    ["/uploads/x.png", "http://127.0.0.1:8787/uploads/x.png"],
  ])("upload url %s is stored as %s", (url, expected) => {
    expect(absoluteFileUrl(url)).toBe(expected);
  });
});

describe("bearer token sources", () => {
  it.each([
    ["session key wins", { direct: "t-direct", persisted: "t-store" }, "t-direct"],
    ["persisted store when the session key is absent", { persisted: "t-store" }, "t-store"],
    ["persisted store when the session key is empty", { direct: "", persisted: "t-store" }, "t-store"],
    ["none at all", {}, null],
  ])("%s", (_name, sources: { direct?: string; persisted?: string }, expected) => {
    if (sources.direct !== undefined) localStorage.setItem("vantro_auth_token", sources.direct);
    if (sources.persisted !== undefined) writePersisted({ authToken: sources.persisted });
    expect(readAuthToken()).toBe(expected);
  });

  it("broken persisted JSON means no token, not a failure", () => {
    localStorage.setItem("vantro-store-v4", "{not json");
    expect(readAuthToken()).toBeNull();
  });

  it("unreadable storage means no token", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect(readAuthToken()).toBeNull();
  });
});

describe("apiRequest", () => {
  it("sends JSON content type always, the bearer token when there is one, caller headers last", async () => {
    const service = installFakeFetch({ "GET /x": { body: {} }, "POST /y": { body: {} } });
    await apiRequest("/x");
    localStorage.setItem("vantro_auth_token", "abc");
    await apiRequest("/y", { method: "POST", body: "{}", headers: { "Content-Type": "text/plain", "X-Extra": "1" } });
    expect(service.calls[0].url).toBe("http://127.0.0.1:8787/api/x");
    expect(service.calls[0].headers).toEqual({ "Content-Type": "application/json" });
    expect(service.calls[1].headers).toEqual({ "Content-Type": "text/plain", Authorization: "Bearer abc", "X-Extra": "1" });
  });

  it("uses the persisted store's token when the session key is absent", async () => {
    writePersisted({ authToken: "from-store" });
    const service = installFakeFetch({ "GET /x": { body: {} } });
    await apiRequest("/x");
    expect(service.calls[0].headers.Authorization).toBe("Bearer from-store");
  });

  it.each([
    ["204 with an empty body", { status: 204 }, { value: {} }],
    ["200 with a non-JSON body", { status: 200, body: "<html>" }, { value: {} }],
    ["200 with a list", { status: 200, body: [1, 2] }, { value: [1, 2] }],
    ["400 with an error text", { status: 400, body: { error: "Zły kod" } }, { error: "Zły kod" }],
    ["401 with an empty error text", { status: 401, body: { error: "" } }, { error: "HTTP 401" }],
    ["403 with a non-text error", { status: 403, body: { error: { code: 1 } } }, { error: "HTTP 403" }],
    ["500 with a non-JSON body", { status: 500, body: "Internal Server Error" }, { error: "HTTP 500" }],
  ])("%s", async (_name, reply, outcome: { value?: unknown; error?: string }) => {
    installFakeFetch({ "GET /x": reply });
    const result = apiRequest("/x");
    if (outcome.error !== undefined) await expect(result).rejects.toThrow(new Error(outcome.error));
    else await expect(result).resolves.toEqual(outcome.value);
  });

  it("passes a network failure through unchanged", async () => {
    installFakeFetch({ "GET /x": { networkError: true } });
    await expect(apiRequest("/x")).rejects.toThrow(TypeError);
  });
});

describe("endpoint table", () => {
  const cases: Array<[string, () => Promise<unknown>, string, unknown]> = [
    ["auth.login without a code", () => api.auth.login("ala", "pw", ""), "POST /auth/login", { loginIdentifier: "ala", password: "pw" }],
    ["auth.login with a code", () => api.auth.login("ala", "pw", "123456"), "POST /auth/login", { loginIdentifier: "ala", password: "pw", code: "123456" }],
    ["auth.register", () => api.auth.register("a@b.c", "ala", "pw"), "POST /auth/register", { email: "a@b.c", username: "ala", password: "pw" }],
    ["auth.verifyTotpSetup", () => api.auth.verifyTotpSetup("u1", "111111"), "POST /auth/verify-totp-setup", { userId: "u1", code: "111111" }],
    ["auth.skipTotpSetup", () => api.auth.skipTotpSetup("u1"), "POST /auth/skip-totp-setup", { userId: "u1" }],
    ["auth.resetPassword", () => api.auth.resetPassword("a@b.c", "123456", "n"), "POST /auth/reset-password", { email: "a@b.c", code: "123456", newPassword: "n" }],
    ["auth.refresh", () => api.auth.refresh("r1"), "POST /auth/refresh", { refreshToken: "r1" }],
    ["auth.logoutAll", () => api.auth.logoutAll(), "POST /auth/logout-all", undefined],
    ["auth.me", () => api.auth.me(), "GET /auth/me", undefined],
    ["auth.updateProfile", () => api.auth.updateProfile({ aboutMe: "hej" }), "PUT /auth/me", { aboutMe: "hej" }],
    ["users.search encodes its text", () => api.users.search("a b&c"), "GET /users/search?q=a%20b%26c", undefined],
    ["users.addFriend", () => api.users.addFriend("u 2"), "POST /users/friends/u 2", undefined],
    ["users.acceptFriend", () => api.users.acceptFriend("r1"), "PUT /users/friends/r1/accept", undefined],
    ["users.cancelFriendRequest", () => api.users.cancelFriendRequest("r1"), "DELETE /users/friends/request/r1", undefined],
    ["guilds.create leaves absent values out", () => api.guilds.create("S", undefined, true), "POST /guilds", { name: "S", isNetworkCentral: true }],
    ["guilds.createChannel", () => api.guilds.createChannel("g1", { name: "a", type: "TEXT" }), "POST /guilds/g1/channels", { name: "a", type: "TEXT" }],
    ["guilds.createCategory", () => api.guilds.createCategory("g1", "K"), "POST /guilds/g1/categories", { name: "K" }],
    ["guilds.assignRoleToMember", () => api.guilds.assignRoleToMember("g1", "m1", "r1"), "POST /guilds/g1/members/m1/roles/r1", undefined],
    ["guilds.setVanity with empty text", () => api.guilds.setVanity("g1", ""), "POST /guilds/g1/vanity", { vanityCode: "" }],
    ["invites.join encodes the code", () => api.invites.join("a/b"), "POST /guilds/invites/join/a%2Fb", undefined],
    ["admin.sendBroadcast leaves an empty title out", () => api.admin.sendBroadcast({ title: "", message: "m", type: "info" }), "POST /users/admin/broadcast", { message: "m", type: "info" }],
    ["fivem.saveButtons", () => api.fivem.saveButtons("g1", [{ id: "b" }]), "POST /fivem/g1/buttons", { buttons: [{ id: "b" }] }],
    ["fivem.triggerButton", () => api.fivem.triggerButton("g1", { buttonId: "b" }), "POST /fivem/g1/buttons/trigger", { buttonId: "b" }],
    ["bots.authorize defaults permissions to 0", () => api.bots.authorize("c1", "g1"), "POST /applications/oauth2/authorize", { clientId: "c1", guildId: "g1", permissions: "0" }],
    ["bots.guildList", () => api.bots.guildList("g1"), "GET /applications/guilds/g1/bots", undefined],
    ["builtinBots.save", () => api.builtinBots.save("g1", { a: 1 }), "POST /builtin-bots/g1", { a: 1 }],
    ["upload.uploadFile", () => api.upload.uploadFile("data:x;base64,AA", "a.txt", "attachment"), "POST /upload", { fileData: "data:x;base64,AA", filename: "a.txt", type: "attachment" }],
  ];

  it.each(cases)("%s", async (_name, call, route, body) => {
    const service = installFakeFetch({ [route]: { body: {} } });
    await call();
    expect(service.routes()).toEqual([route]);
    expect(service.calls[0].body).toEqual(body);
  });

  it("offers every area of the table", () => {
    expect(Object.keys(api).sort()).toEqual(
      ["admin", "applications", "auth", "bots", "builtinBots", "fivem", "guilds", "invites", "upload", "users", "webhooks"].sort(),
    );
  });
});
