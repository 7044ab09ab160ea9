import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startTestService, type TestService } from "../testing/harness.js";
import { searchUsers } from "./users.js";

let svc: TestService;
let demo: string;
beforeAll(async () => {
  svc = await startTestService();
});
beforeEach(async () => {
  svc.ctx.reseed();
  demo = await svc.login("demo");
});
afterAll(() => svc.close());

describe("friends and requests as the client normalises them", () => {
  it("lists the demo account's friends with their public fields", async () => {
    const reply = await svc.call("GET", "/api/users/friends", { token: demo });
    expect(reply.status).toBe(200);
    expect(reply.body.map((u: { id: string }) => u.id).sort()).toEqual(["u-2", "u-3"]);
    const kuba = reply.body.find((u: { id: string }) => u.id === "u-3");
    expect(kuba).toMatchObject({ username: "kuba", displayName: "Jakub Wiśniewski", tag: "3141", avatar: null, status: "idle", customStatus: "Zaraz wracam", aboutMe: "", email: "kuba@vantro.local", activity: null });
    expect(kuba).not.toHaveProperty("passwordHash");
    expect(kuba).not.toHaveProperty("totpSecret");
  });

  it("answers requests as an object with incoming and outgoing lists", async () => {
    const { body } = await svc.call("GET", "/api/users/friends/requests", { token: demo });
    expect(body.incoming).toEqual([
      expect.objectContaining({ id: "f-3", friendshipId: "f-3", type: "incoming", user: expect.objectContaining({ id: "u-4", username: "zofia" }), from: expect.objectContaining({ id: "u-4" }), createdAt: expect.any(String) }),
    ]);
    expect(body.outgoing).toEqual([
      expect.objectContaining({ id: "f-4", type: "outgoing", user: expect.objectContaining({ id: "u-5" }), to: expect.objectContaining({ id: "u-5" }) }),
    ]);
    expect(body.all).toHaveLength(2);
  });

  it("shows the same request the other way round to the other user", async () => {
    const zofia = await svc.login("zofia");
    const { body } = await svc.call("GET", "/api/users/friends/requests", { token: zofia });
    expect(body.incoming).toEqual([]);
    expect(body.outgoing).toEqual([expect.objectContaining({ id: "f-3", type: "outgoing", user: expect.objectContaining({ id: "u-1" }) })]);
  });
});

describe("friend actions", () => {
  it.each([
    ["a new user", "u-6", 201, { autoAccepted: false }],
    ["a user who already asked us", "u-4", 200, { autoAccepted: true }],
    ["a user we already asked", "u-5", 409, { error: "Zaproszenie do tego użytkownika zostało już wysłane" }],
    ["a friend", "u-2", 409, { error: "Jesteście już znajomymi" }],
    ["ourselves", "u-1", 400, { error: "Nie możesz zaprosić samego siebie" }],
    ["an unknown user", "u-999", 404, { error: "Nie znaleziono użytkownika" }],
  ])("adding %s", async (_label, userId, status, body) => {
    const reply = await svc.call("POST", `/api/users/friends/${userId}`, { token: demo });
    expect(reply.status).toBe(status);
    expect(reply.body).toMatchObject(body);
    if (status < 300) expect(reply.body.message).toEqual(expect.any(String));
  });

  it("auto-accepting makes both sides friends", async () => {
    await svc.call("POST", "/api/users/friends/u-4", { token: demo });
    const friends = await svc.call("GET", "/api/users/friends", { token: await svc.login("zofia") });
    expect(friends.body.map((u: { id: string }) => u.id)).toEqual(["u-1"]);
  });

  it.each([
    ["the addressee accepts", "marek", "PUT", "/api/users/friends/f-4/accept", 200],
    ["the requester cannot accept", "zofia", "PUT", "/api/users/friends/f-3/accept", 403],
    ["the requester cannot accept either", "demo", "PUT", "/api/users/friends/f-4/accept", 403],
    ["a stranger cannot accept", "ewa", "PUT", "/api/users/friends/f-3/accept", 403],
    ["the addressee declines", "marek", "DELETE", "/api/users/friends/request/f-4", 200],
    ["the requester withdraws", "demo", "DELETE", "/api/users/friends/request/f-4", 200],
    ["a stranger cannot decline", "ewa", "DELETE", "/api/users/friends/request/f-4", 403],
    ["an accepted friendship is no request", "demo", "DELETE", "/api/users/friends/request/f-1", 404],
  ])("%s", async (_label, who, method, path, status) => {
    const token = who === "demo" ? demo : await svc.login(who);
    expect((await svc.call(method, path, { token })).status).toBe(status);
  });

  it("accepting with the seeded request id from the incoming list", async () => {
    // f-3 is zofia → demo; demo is the addressee.
    expect((await svc.call("PUT", "/api/users/friends/f-3/accept", { token: demo })).status).toBe(200);
    const ids = (await svc.call("GET", "/api/users/friends", { token: demo })).body.map((u: { id: string }) => u.id);
    expect(ids).toContain("u-4");
  });

  it("removes a friend and refuses to remove a stranger", async () => {
    expect((await svc.call("DELETE", "/api/users/friends/u-2", { token: demo })).status).toBe(200);
    expect((await svc.call("DELETE", "/api/users/friends/u-6", { token: demo })).status).toBe(404);
    const ids = (await svc.call("GET", "/api/users/friends", { token: demo })).body.map((u: { id: string }) => u.id);
    expect(ids).toEqual(["u-3"]);
  });
});

describe("search", () => {
  it.each([
    ["part of a name", "ew", ["u-3", "u-5", "u-6"]],
    ["part of a display name", "zieli", ["u-6"]],
    ["name and tag", "kuba#3141", ["u-3"]],
    ["name with a wrong tag", "kuba#0000", []],
    ["an exact id", "u-5", ["u-5"]],
    ["a display name part, any case", "WIŚNIEW", ["u-3"]],
    ["blank", "  ", []],
  ])("by %s", async (_label, q, ids) => {
    const reply = await svc.call("GET", `/api/users/search?q=${encodeURIComponent(q)}`, { token: demo });
    expect(reply.body.map((u: { id: string }) => u.id)).toEqual(ids);
  });

  it("never shows other people's e-mail addresses or bots", async () => {
    const reply = await svc.call("GET", "/api/users/search?q=a", { token: demo });
    expect(reply.body.length).toBeGreaterThan(0);
    for (const user of reply.body) expect(user).not.toHaveProperty("email");
    expect(searchUsers([{ id: "u-7", username: "helper", displayName: null, isBot: true } as never], "helper")).toEqual([]);
  });
});

describe("platform administration", () => {
  it.each([
    ["GET", "/api/users/admin/all", undefined],
    ["GET", "/api/guilds/admin/all", undefined],
    ["POST", "/api/users/admin/broadcast", { message: "Hej" }],
  ])("%s %s is for platform admins only", async (method, path, body) => {
    const refused = await svc.call(method, path, { token: demo, body });
    expect(refused).toMatchObject({ status: 403, body: { error: "Ta operacja wymaga uprawnień administratora platformy" } });
    const admin = await svc.login("ola");
    expect((await svc.call(method, path, { token: admin, body })).status).toBe(200);
  });

  it("lists all users with e-mail for admins", async () => {
    const reply = await svc.call("GET", "/api/users/admin/all", { token: await svc.login("ola") });
    expect(reply.body).toHaveLength(7);
    expect(reply.body[0]).toMatchObject({ id: "u-1", email: "demo@vantro.local", banner: null, aboutMe: "Konto demonstracyjne." });
  });

  it.each([
    [{ message: "Przerwa techniczna", type: "maintenance", title: "Uwaga" }, 200],
    [{ message: "Bez tytułu" }, 200],
    [{ message: "   " }, 400],
    [{ message: "x", type: "spam" }, 400],
  ])("broadcast %j", async (body, status) => {
    const reply = await svc.call("POST", "/api/users/admin/broadcast", { token: await svc.login("ola"), body });
    expect(reply.status).toBe(status);
    if (status === 200) expect(reply.body).toEqual({ message: expect.any(String), sentCount: 6 });
  });
});
