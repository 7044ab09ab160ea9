import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { startTestService, type TestService } from "../testing/harness.js";

let svc: TestService;
const tokens: Record<string, string> = {};
const as = (who: string) => tokens[who];

beforeAll(async () => {
  svc = await startTestService();
  for (const who of ["demo", "ola", "kuba", "zofia", "marek", "ewa"]) tokens[who] = await svc.login(who);
});
// Access tokens are stateless and the seeded ids never change, so they outlive a reseed.
beforeEach(() => svc.ctx.reseed());
afterAll(() => svc.close());

describe("guild shapes", () => {
  it("lists the member's guilds in the service's member and channel shapes", async () => {
    const reply = await svc.call("GET", "/api/guilds", { token: as("demo") });
    expect(reply.body.map((g: { id: string }) => g.id)).toEqual(["g-1", "g-2"]);
    const [polska] = reply.body;
    expect(polska).toMatchObject({ id: "g-1", name: "Vantro Polska", icon: null, banner: null, ownerId: "u-1", region: "europe-central", verificationLevel: "none", boostLevel: 1, boostCount: 3, isNetworkCentral: false, networkServers: [] });
    expect(polska.members[0]).toMatchObject({
      user: { id: "u-1", username: "demo", tag: "1001" },
      memberRoles: [{ role: { id: "r-2", name: "Administrator", permissions: "ADMINISTRATOR", serverId: "g-1" } }],
    });
    expect(polska.members[0].user).not.toHaveProperty("email");
    expect(polska.categories.map((c: { id: string }) => c.id)).toEqual(["cat-1", "cat-2"]);
    const types = polska.categories.flatMap((c: { channels: Array<{ type: string }> }) => c.channels.map((ch) => ch.type));
    // The service's own casing, mixed on purpose: the client lower-cases it.
    expect(types).toEqual(["TEXT", "text", "VOICE", "voice"]);
    expect(polska.categories[1].channels[1]).toMatchObject({ id: "ch-4", name: "Granie", categoryId: "cat-2", userLimit: 5 });
    expect(polska.roles.map((r: { name: string }) => r.name)).toEqual(["@everyone", "Administrator", "Moderator"]);
  });

  it.each([
    ["demo", ["g-1", "g-2"]],
    ["ewa", ["g-1"]],
    ["marek", ["g-2"]],
    ["zofia", []],
  ])("%s sees only their own guilds", async (who, ids) => {
    const reply = await svc.call("GET", "/api/guilds", { token: as(who) });
    expect(reply.body.map((g: { id: string }) => g.id)).toEqual(ids);
  });
});

describe("access rights", () => {
  it.each([
    ["a non-member reads a guild", "zofia", "GET", "/api/guilds/g-1", undefined, 403],
    ["an unknown guild", "demo", "GET", "/api/guilds/g-404", undefined, 404],
    ["a member reads a guild", "ewa", "GET", "/api/guilds/g-1", undefined, 200],
    ["a platform admin reads any guild", "ola", "GET", "/api/guilds/g-1", undefined, 200],
    ["a plain member renames the guild", "ewa", "PUT", "/api/guilds/g-1", { name: "Przejęty" }, 403],
    ["a moderator without MANAGE_GUILD renames it", "ola", "PUT", "/api/guilds/g-1", { name: "Przejęty" }, 403],
    ["the owner renames it", "demo", "PUT", "/api/guilds/g-1", { name: "Nowa nazwa" }, 200],
    ["a role with ADMINISTRATOR renames it", "ola", "PUT", "/api/guilds/g-2", { name: "Ekipa 2" }, 200],
    ["a plain member creates a channel", "ewa", "POST", "/api/guilds/g-1/channels", { name: "spam" }, 403],
    ["a plain member creates a role", "kuba", "POST", "/api/guilds/g-2/roles", { name: "Boss" }, 403],
    ["a moderator reads the audit log", "ola", "GET", "/api/guilds/g-1/audit-logs", undefined, 200],
    ["a plain member reads the audit log", "ewa", "GET", "/api/guilds/g-1/audit-logs", undefined, 403],
    ["a member creates an invite", "ewa", "POST", "/api/guilds/g-1/invites", { maxAge: 3600, maxUses: 5 }, 201],
    ["a non-owner deletes the guild", "ola", "DELETE", "/api/guilds/g-1", undefined, 403],
    ["a non-member lists bots", "zofia", "GET", "/api/applications/guilds/g-2/bots", undefined, 403],
    ["a member sets a vanity", "kuba", "POST", "/api/guilds/g-1/vanity", { vanityCode: "moje" }, 403],
    ["a platform admin sets a vanity", "ola", "POST", "/api/guilds/g-1/vanity", { vanityCode: "polska" }, 200],
  ])("%s", async (_label, who, method, path, body, status) => {
    const reply = await svc.call(method, path, { token: as(who), body });
    expect(reply.status).toBe(status);
    if (status >= 400) expect(reply.body.error).toEqual(expect.any(String));
  });
});

describe("guild changes", () => {
  it("creates a guild with default channels, readable by id", async () => {
    const created = await svc.call("POST", "/api/guilds", { token: as("ewa"), body: { name: "Klub Ewy", icon: null, isNetworkCentral: true } });
    expect(created.status).toBe(201);
    const id = created.body.server.id;
    const reply = await svc.call("GET", `/api/guilds/${id}`, { token: as("ewa") });
    expect(reply.body).toMatchObject({ id, name: "Klub Ewy", ownerId: "u-6", isNetworkCentral: true });
    expect(reply.body.members.map((m: { user: { id: string } }) => m.user.id)).toEqual(["u-6"]);
    expect(reply.body.categories.flatMap((c: { channels: Array<{ type: string }> }) => c.channels.map((ch) => ch.type))).toEqual(["TEXT", "VOICE"]);
    const child = await svc.call("POST", "/api/guilds", { token: as("ewa"), body: { name: "Filia", networkId: id } });
    expect(child.body.server.networkId).toBe(id);
    const hub = await svc.call("GET", `/api/guilds/${id}`, { token: as("ewa") });
    expect(hub.body.networkServers).toEqual([{ id: child.body.server.id, name: "Filia" }]);
    expect((await svc.call("POST", "/api/guilds", { token: as("demo"), body: { name: "Obcy", networkId: id } })).status).toBe(403);
  });

  it.each([
    [{}, 400],
    [{ name: "   " }, 400],
    [{ name: "x".repeat(101) }, 400],
    [{ name: "OK", isNetworkCentral: "tak" }, 400],
  ])("refuses to create guild %j", async (body, status) => {
    expect((await svc.call("POST", "/api/guilds", { token: as("demo"), body })).status).toBe(status);
  });

  it("answers an update with the guild, including its icon", async () => {
    const reply = await svc.call("PUT", "/api/guilds/g-1", { token: as("demo"), body: { name: "Vantro PL", icon: "/files/abc/icon.webp", region: "europe-west" } });
    expect(reply.body).toMatchObject({ name: "Vantro PL", icon: "/files/abc/icon.webp", region: "europe-west" });
    const audit = await svc.call("GET", "/api/guilds/g-1/audit-logs", { token: as("demo") });
    expect(audit.body[0]).toMatchObject({ id: expect.any(String), timestamp: expect.any(String), userId: "u-1", username: "demo", action: "Zaktualizowano ustawienia serwera", target: "Vantro PL" });
  });

  it("creates categories and channels in the service's casing", async () => {
    const category = await svc.call("POST", "/api/guilds/g-1/categories", { token: as("demo"), body: { name: "NOWA KATEGORIA" } });
    expect(category).toMatchObject({ status: 201, body: { id: expect.any(String), name: "NOWA KATEGORIA" } });
    const channel = await svc.call("POST", "/api/guilds/g-1/channels", { token: as("demo"), body: { name: "pogaduchy", type: "VOICE", categoryId: category.body.id } });
    expect(channel.body.channel).toMatchObject({ id: expect.any(String), name: "pogaduchy", type: "VOICE", categoryId: category.body.id });
    const noCategory = await svc.call("POST", "/api/guilds/g-1/channels", { token: as("demo"), body: { name: "bez-kategorii", type: "text" } });
    expect(noCategory.body.channel).toMatchObject({ type: "TEXT", categoryId: "cat-1" });
    expect((await svc.call("POST", "/api/guilds/g-1/channels", { token: as("demo"), body: { name: "x", type: "video" } })).status).toBe(400);
    expect((await svc.call("POST", "/api/guilds/g-1/channels", { token: as("demo"), body: { name: "x", categoryId: "cat-404" } })).status).toBe(404);
    expect((await svc.call("DELETE", `/api/guilds/g-1/channels/${channel.body.channel.id}`, { token: as("demo") })).status).toBe(200);
    expect((await svc.call("DELETE", `/api/guilds/g-1/categories/${category.body.id}`, { token: as("demo") })).status).toBe(200);
    expect((await svc.call("DELETE", "/api/guilds/g-1/categories/cat-404", { token: as("demo") })).status).toBe(404);
  });

  it("manages roles and member roles", async () => {
    const created = await svc.call("POST", "/api/guilds/g-1/roles", { token: as("demo"), body: { name: "Nowa rola", color: "#99aab5", permissions: "SEND_MESSAGES,CONNECT,SPEAK", hoist: false, mentionable: false } });
    expect(created.body).toEqual({ id: expect.any(String), serverId: "g-1", name: "Nowa rola", color: "#99aab5", permissions: "SEND_MESSAGES,CONNECT,SPEAK", hoist: false, mentionable: false, position: 3 });
    const roleId = created.body.id;
    const updated = await svc.call("PUT", `/api/guilds/g-1/roles/${roleId}`, { token: as("demo"), body: { name: "VIP", permissions: { ADMINISTRATOR: false, KICK_MEMBERS: true } } });
    expect(updated.body).toMatchObject({ name: "VIP", permissions: "KICK_MEMBERS" });
    expect((await svc.call("PUT", `/api/guilds/g-1/roles/${roleId}`, { token: as("demo"), body: { color: "red" } })).status).toBe(400);
    expect((await svc.call("POST", `/api/guilds/g-1/members/u-6/roles/${roleId}`, { token: as("demo") })).status).toBe(200);
    const guild = await svc.call("GET", "/api/guilds/g-1", { token: as("demo") });
    const ewa = guild.body.members.find((m: { user: { id: string } }) => m.user.id === "u-6");
    expect(ewa.memberRoles.map((mr: { role: { id: string } }) => mr.role.id)).toEqual([roleId]);
    expect((await svc.call("POST", `/api/guilds/g-1/members/u-5/roles/${roleId}`, { token: as("demo") })).status).toBe(404);
    expect((await svc.call("DELETE", "/api/guilds/g-1/roles/r-1", { token: as("demo") })).status).toBe(400);
    expect((await svc.call("DELETE", `/api/guilds/g-1/roles/${roleId}`, { token: as("demo") })).status).toBe(200);
    const after = await svc.call("GET", "/api/guilds/g-1", { token: as("demo") });
    expect(after.body.members.find((m: { user: { id: string } }) => m.user.id === "u-6").memberRoles).toEqual([]);
  });

  it("creates invites that let others join", async () => {
    const invite = await svc.call("POST", "/api/guilds/g-1/invites", { token: as("demo"), body: { maxAge: 86400, maxUses: 1 } });
    expect(invite.body).toMatchObject({ code: expect.stringMatching(/^[a-z0-9]{8}$/), url: `${svc.url}/invite/${invite.body.code}`, maxUses: 1 });
    expect((await svc.call("POST", `/api/guilds/invites/join/${invite.body.code}`, { token: as("zofia") })).status).toBe(200);
    expect((await svc.call("GET", "/api/guilds/g-1", { token: as("zofia") })).status).toBe(200);
    // Used up.
    expect((await svc.call("POST", `/api/guilds/invites/join/${invite.body.code}`, { token: as("marek") })).status).toBe(404);
  });

  it.each([
    ["sets a code, lower-cased", "Polska-1", 200, "polska-1"],
    ["refuses a taken code", "ekipa", 409, null],
    ["refuses punctuation", "a!b", 400, null],
    ["removes with an empty text", "", 200, null],
  ])("vanity: %s", async (_label, vanityCode, status, stored) => {
    const reply = await svc.call("POST", "/api/guilds/g-1/vanity", { token: as("demo"), body: { vanityCode } });
    expect(reply.status).toBe(status);
    if (status === 200) {
      expect(reply.body.message).toEqual(expect.any(String));
      expect((await svc.call("GET", "/api/guilds/g-1", { token: as("demo") })).body.vanityCode).toBe(stored);
    }
  });
});

describe("bots and FiveM", () => {
  it("previews and authorizes the seeded bot", async () => {
    const preview = await svc.call("GET", "/api/applications/bot/100000000000000001", { token: as("demo") });
    expect(preview.body).toMatchObject({ botName: "Vantro Helper", botAvatar: "", applicationName: "Vantro Helper" });
    expect((await svc.call("GET", "/api/applications/bot/42", { token: as("demo") })).status).toBe(404);
    const body = { clientId: "100000000000000001", guildId: "g-1", permissions: "2050" };
    expect((await svc.call("POST", "/api/applications/oauth2/authorize", { token: as("ewa"), body })).status).toBe(403);
    expect((await svc.call("POST", "/api/applications/oauth2/authorize", { token: as("demo"), body: { ...body, permissions: "12abc" } })).status).toBe(400);
    expect((await svc.call("POST", "/api/applications/oauth2/authorize", { token: as("demo"), body })).status).toBe(200);
    const bots = await svc.call("GET", "/api/applications/guilds/g-1/bots", { token: as("ewa") });
    expect(bots.body).toEqual([{ id: "u-7", name: "Vantro Helper", avatar: null, status: "online" }]);
  });

  it("keeps the FiveM link for managers and queues button triggers", async () => {
    const untriggered = await svc.call("POST", "/api/fivem/g-1/buttons/trigger", { token: as("demo"), body: { buttonId: "b1", label: "Restart" } });
    expect(untriggered.body).toEqual({ success: false, msg: "Serwer FiveM nie jest połączony z tym serwerem" });
    expect((await svc.call("POST", "/api/fivem/g-1/generate-token", { token: as("ewa") })).status).toBe(403);
    const token = await svc.call("POST", "/api/fivem/g-1/generate-token", { token: as("demo") });
    expect(token.body.token).toMatch(/^fvm_/);
    expect((await svc.call("POST", "/api/fivem/g-1", { token: as("demo"), body: { ip: "127.0.0.1", port: 30120, token: token.body.token, serverName: "RP", maxPlayers: 64 } })).status).toBe(200);
    const buttons = [{ id: "b1", label: "Restart", actionType: "export", exportName: "restart", args: [] }];
    expect((await svc.call("POST", "/api/fivem/g-1/buttons", { token: as("demo"), body: { buttons } })).status).toBe(200);
    expect((await svc.call("GET", "/api/fivem/g-1/buttons", { token: as("ewa") })).body).toEqual(buttons);
    const triggered = await svc.call("POST", "/api/fivem/g-1/buttons/trigger", { token: as("demo"), body: { buttonId: "b1", label: "Restart", actionType: "export", exportName: "restart", args: [] } });
    expect(triggered.body).toMatchObject({ success: true, msg: expect.any(String) });
    expect((await svc.call("POST", "/api/fivem/g-1/buttons", { token: as("demo"), body: { buttons: "nie" } })).status).toBe(400);
    expect((await svc.call("POST", "/api/fivem/g-1/action", { token: as("demo"), body: { action: "Kick", target: "gracz", actionType: "kick" } })).status).toBe(201);
    expect((await svc.call("POST", "/api/fivem/g-1/exports", { token: as("demo"), body: { name: "giveMoney", description: "", endpoint: "/money", method: "post" } })).body).toMatchObject({ method: "POST" });
  });
});
