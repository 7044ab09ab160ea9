import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import {
  breakLocalStorage,
  installFakeFetch,
  installFakeHost,
  removeFakeHost,
  settle,
  writePersisted,
  type FakeReply,
  type HostHandler,
} from "./testing/fakes";
import { buildSignedInUser, readRememberMe, readSavedLogin, rememberSignIn } from "./session";
import { createVantroStore } from "./store";

const replyUser = { id: "u1", username: "ala", tag: "0001", avatar: null, email: "ala@example.test", isPlatformAdmin: false };

beforeEach(() => {
  localStorage.clear();
  removeFakeHost();
});
afterEach(() => {
  removeFakeHost();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

interface SessionCase {
  name: string;
  storage?: Record<string, string>;
  persisted?: Record<string, unknown>;
  host?: Record<string, HostHandler>;
  routes?: Record<string, FakeReply>;
  result: boolean;
  requests: string[];
  authToken: string | null;
  user?: Record<string, unknown>;
  storageAfter?: Record<string, string | null>;
  hostCommands?: string[];
}

const refreshOk = (extra: Record<string, unknown> = {}): FakeReply => ({
  body: { token: "new-access", user: { ...replyUser, banner: "b.png", fivemIdentifiers: ["steam:1"] }, ...extra },
});
const meOk: FakeReply = { body: { ...replyUser, displayName: "Ala", aboutMe: "hej" } };
const dataLoad = ["GET /auth/me", "GET /users/friends", "GET /users/friends/requests", "GET /guilds"];

const sessionCases: SessionCase[] = [
  {
    name: "remember-me false: signed out without any request, stored tokens untouched",
    storage: { vantro_remember_me: "false", vantro_refresh_token: "r-old", vantro_auth_token: "a-old" },
    routes: { "POST /auth/refresh": refreshOk() },
    result: false,
    requests: [],
    authToken: null,
    storageAfter: { vantro_refresh_token: "r-old", vantro_auth_token: "a-old" },
  },
  {
    name: "host vault token, refresh answers a new refresh token: it goes back to the vault",
    host: { get_refresh_token: () => "r-vault", save_refresh_token: () => null },
    storage: { vantro_refresh_token: "r-stale-copy" },
    routes: { "POST /auth/refresh": refreshOk({ refreshToken: "r-next" }) },
    result: true,
    requests: ["POST /auth/refresh", ...dataLoad],
    authToken: "new-access",
    user: { id: "u1", banner: "b.png", aboutMe: "", customStatus: "", status: "online", isFriend: false, fivemIdentifiers: ["steam:1"] },
    // With a host the refresh token is never kept in clear text; the stale copy is dropped.
    storageAfter: { vantro_auth_token: "new-access", vantro_refresh_token: null },
    hostCommands: ["get_refresh_token", "save_refresh_token"],
  },
  {
    name: "no host: local refresh token, reply without a new one leaves the old one in place",
    storage: { vantro_refresh_token: "r-local" },
    routes: { "POST /auth/refresh": refreshOk() },
    result: true,
    requests: ["POST /auth/refresh", ...dataLoad],
    authToken: "new-access",
    storageAfter: { vantro_auth_token: "new-access", vantro_refresh_token: "r-local" },
  },
  {
    name: "no host: a new refresh token replaces the local one",
    storage: { vantro_refresh_token: "r-local" },
    routes: { "POST /auth/refresh": refreshOk({ refreshToken: "r-next" }) },
    result: true,
    requests: ["POST /auth/refresh", ...dataLoad],
    authToken: "new-access",
    storageAfter: { vantro_refresh_token: "r-next" },
  },
  {
    name: "vault command fails: the local copy is used",
    host: { get_refresh_token: () => { throw "Brak dostępu"; } },
    storage: { vantro_refresh_token: "r-local" },
    routes: { "POST /auth/refresh": refreshOk() },
    result: true,
    requests: ["POST /auth/refresh", ...dataLoad],
    authToken: "new-access",
  },
  {
    name: "refresh fails, stored access token still valid: auth.me merges into the persisted user",
    storage: { vantro_refresh_token: "r-expired", vantro_auth_token: "a-valid" },
    persisted: { currentUser: { id: "u1", activity: { name: "Gra" }, username: "old" }, authToken: null },
    routes: { "POST /auth/refresh": { status: 401, body: { error: "expired" } }, "GET /auth/me": meOk },
    result: true,
    requests: ["POST /auth/refresh", "GET /auth/me", ...dataLoad],
    authToken: "a-valid",
    user: { id: "u1", username: "ala", activity: { name: "Gra" }, aboutMe: "hej", banner: null, status: "online" },
    storageAfter: { vantro_auth_token: "a-valid", vantro_refresh_token: "r-expired" },
  },
  {
    name: "refresh reply without a token counts as a failed refresh",
    storage: { vantro_refresh_token: "r1" },
    persisted: { authToken: "a-store" },
    routes: { "POST /auth/refresh": { body: { user: replyUser } }, "GET /auth/me": meOk },
    result: true,
    requests: ["POST /auth/refresh", "GET /auth/me", ...dataLoad],
    authToken: "a-store",
  },
  {
    name: "auth.me reply without id counts as a failure",
    storage: { vantro_auth_token: "a-valid" },
    routes: { "GET /auth/me": { body: { username: "ala" } } },
    result: false,
    requests: ["GET /auth/me"],
    authToken: null,
  },
  {
    name: "both fail: signed out, stale tokens stay stored",
    storage: { vantro_refresh_token: "r-bad", vantro_auth_token: "a-bad" },
    routes: { "POST /auth/refresh": { status: 401 }, "GET /auth/me": { status: 401 } },
    result: false,
    requests: ["POST /auth/refresh", "GET /auth/me"],
    authToken: null,
    storageAfter: { vantro_refresh_token: "r-bad", vantro_auth_token: "a-bad" },
  },
  {
    name: "nothing stored: signed out without a request",
    result: false,
    requests: [],
    authToken: null,
  },
];

describe("checkSession", () => {
  it.each(sessionCases.map((c) => [c.name, c] as const))("%s", async (_name, c) => {
    for (const [key, value] of Object.entries(c.storage ?? {})) localStorage.setItem(key, value);
    if (c.persisted) writePersisted(c.persisted);
    const host = c.host ? installFakeHost(c.host) : null;
    const service = installFakeFetch(c.routes ?? {});
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const store = createVantroStore();

    await expect(store.getState().checkSession()).resolves.toBe(c.result);
    await settle();

    expect(service.routes()).toEqual(c.requests);
    const state = store.getState();
    expect(state.isAuthenticated).toBe(c.result);
    expect(state.authToken).toBe(c.authToken);
    if (c.user) expect(state.currentUser).toMatchObject(c.user);
    for (const [key, value] of Object.entries(c.storageAfter ?? {})) expect(localStorage.getItem(key)).toBe(value);
    if (c.hostCommands) expect(host?.commands()).toEqual(c.hostCommands);
  });

  it("awaits the vault before starting the data load after a refresh", async () => {
    const order: string[] = [];
    installFakeHost({
      get_refresh_token: () => "r-vault",
      save_refresh_token: async () => {
        await settle(2);
        order.push("saved");
        return null;
      },
    });
    installFakeFetch({
      "POST /auth/refresh": refreshOk({ refreshToken: "r-next" }),
      "GET /auth/me": () => (order.push("data load"), meOk),
    });
    await createVantroStore().getState().checkSession();
    await settle();
    expect(order).toEqual(["saved", "data load"]);
  });

  it("unreadable storage ends signed out with the session-check tag", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => undefined);
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const service = installFakeFetch();
    const store = createVantroStore();
    breakLocalStorage();
    await expect(store.getState().checkSession()).resolves.toBe(false);
    expect(store.getState().isAuthenticated).toBe(false);
    expect(service.calls).toEqual([]);
    expect(error).toHaveBeenCalledWith("[Session Check Failed]", expect.any(DOMException));
  });
});

describe("setAuth", () => {
  it.each([
    ["without a host the refresh token goes to local storage", false, "r1", "r1", []],
    ["with a host it goes to the vault only", true, "r1", null, ["save_refresh_token"]],
    ["no refresh token: none is stored", false, undefined, null, []],
  ] as const)("%s", async (_name, withHost, refreshToken, localRefresh, commands) => {
    const host = withHost ? installFakeHost({ save_refresh_token: () => null }) : null;
    const service = installFakeFetch();
    const store = createVantroStore();
    store.getState().setAuth({ id: "u1", username: "ala" }, "a1", refreshToken);

    const state = store.getState();
    expect([state.isAuthenticated, state.authToken, state.currentUser.id]).toEqual([true, "a1", "u1"]);
    expect(localStorage.getItem("vantro_auth_token")).toBe("a1");
    expect(localStorage.getItem("vantro_refresh_token")).toBe(localRefresh);
    await settle();
    if (host) expect(host.invoke).toHaveBeenCalledWith("save_refresh_token", { token: "r1" });
    expect(host?.commands() ?? []).toEqual(commands);
    expect(service.routes().sort()).toEqual([...dataLoad].sort());
    // The data load carries the new token.
    expect(service.calls.every((call) => call.headers.Authorization === "Bearer a1")).toBe(true);
  });

  it("an empty token (demo sign-in without one) is not written", () => {
    installFakeFetch();
    createVantroStore().getState().setAuth({}, "");
    expect(localStorage.getItem("vantro_auth_token")).toBeNull();
  });
});

describe("logout", () => {
  it.each([
    ["remember-me true keeps the saved login", "true", "ala"],
    ["remember-me false removes the saved login", "false", null],
  ])("%s", async (_name, rememberMe, savedAfter) => {
    localStorage.setItem("vantro_remember_me", rememberMe);
    localStorage.setItem("vantro_saved_login", "ala");
    localStorage.setItem("vantro_auth_token", "a1");
    localStorage.setItem("vantro_refresh_token", "r1");
    const host = installFakeHost({ delete_refresh_token: () => null });
    const service = installFakeFetch();
    const store = createVantroStore();
    store.setState({ currentUser: { id: "u1" }, isAuthenticated: true, authToken: "a1", friends: [{ id: "f1" }] });

    store.getState().logout();

    const state = store.getState();
    expect([state.isAuthenticated, state.authToken, state.currentUser]).toEqual([false, null, {}]);
    expect(state.friends).toEqual([{ id: "f1" }]);
    expect(localStorage.getItem("vantro_auth_token")).toBeNull();
    expect(localStorage.getItem("vantro_refresh_token")).toBeNull();
    expect(localStorage.getItem("vantro_saved_login")).toBe(savedAfter);
    await settle();
    expect(host.commands()).toEqual(["delete_refresh_token"]);
    expect(service.calls).toEqual([]);
  });

  it("survives unusable storage", () => {
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    const store = createVantroStore();
    breakLocalStorage();
    expect(() => store.getState().logout()).not.toThrow();
    expect(store.getState().isAuthenticated).toBe(false);
  });
});

describe("remember-me and saved login", () => {
  it.each([
    ["ticked with an identifier", "ala", true, "true", "ala"],
    ["ticked with an empty identifier keeps an earlier saved login", "", true, "true", "earlier"],
    ["not ticked removes the saved login", "ala", false, "false", null],
  ])("%s", (_name, identifier, ticked, rememberAfter, savedAfter) => {
    localStorage.setItem("vantro_saved_login", "earlier");
    rememberSignIn(identifier, ticked);
    expect(localStorage.getItem("vantro_remember_me")).toBe(rememberAfter);
    expect(localStorage.getItem("vantro_saved_login")).toBe(savedAfter);
  });

  it.each([
    ["nothing stored", {}, "", true],
    ["remembered", { vantro_remember_me: "true", vantro_saved_login: "ala" }, "ala", true],
    ["refused", { vantro_remember_me: "false" }, "", false],
  ])("sign-in screen start values: %s", (_name, stored: Record<string, string>, login, ticked) => {
    for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    expect([readSavedLogin(), readRememberMe()]).toEqual([login, ticked]);
  });

  it("storage failures give an empty login and a ticked box, and writes are ignored", () => {
    breakLocalStorage();
    expect([readSavedLogin(), readRememberMe()]).toEqual(["", true]);
    expect(() => rememberSignIn("ala", true)).not.toThrow();
  });

  it("a sign-in with the box not ticked stores the tokens, yet the next start is signed out", async () => {
    const service = installFakeFetch({ "POST /auth/refresh": refreshOk() });
    rememberSignIn("ala", false);
    createVantroStore().getState().setAuth(buildSignedInUser(replyUser), "a1", "r1");
    expect(localStorage.getItem("vantro_refresh_token")).toBe("r1");
    await settle();
    service.calls.length = 0;
    await expect(createVantroStore().getState().checkSession()).resolves.toBe(false);
    expect(service.calls).toEqual([]);
  });
});

describe("buildSignedInUser", () => {
  it.each([
    ["login reply with a banner", { ...replyUser, banner: "b.png", extra: 1 }, undefined, "b.png"],
    ["login reply without a banner", replyUser, undefined, null],
    ["registration drops the banner", { ...replyUser, banner: "b.png" }, { banner: null }, null],
  ])("%s", (_name, reply, options, banner) => {
    expect(buildSignedInUser(reply, options)).toEqual({
      id: "u1",
      username: "ala",
      tag: "0001",
      avatar: null,
      banner,
      status: "online",
      email: "ala@example.test",
      isPlatformAdmin: false,
      isFriend: false,
    });
  });
});
