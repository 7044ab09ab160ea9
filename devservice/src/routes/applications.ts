import { randomInt } from "node:crypto";
import { Router } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser, requireAuth } from "../http/authenticate.js";
import { badRequest, forbidden, notFound } from "../http/errors.js";
import { bodyOf, optionalString, requiredString } from "../http/validate.js";
import type { Application, UserRecord } from "../state/types.js";
import { guildWithPermission, memberGuild } from "./guildAccess.js";

function applicationView(ctx: ServiceContext, app: Application) {
  const bot = app.botUserId ? ctx.state.users.get(app.botUserId) : undefined;
  return { ...app, bot: bot ? { id: bot.id, name: bot.displayName ?? bot.username, avatar: bot.avatar } : null };
}

function findByClientId(ctx: ServiceContext, clientId: string): { app: Application; bot: UserRecord } {
  for (const app of ctx.state.applications.values()) {
    const bot = app.clientId === clientId && app.botUserId ? ctx.state.users.get(app.botUserId) : undefined;
    if (bot) return { app, bot };
  }
  throw notFound("Nie znaleziono aplikacji bota o tym identyfikatorze");
}

function ownApplication(ctx: ServiceContext, user: UserRecord, id: string): Application {
  const app = ctx.state.applications.get(id);
  if (!app) throw notFound("Nie znaleziono aplikacji");
  if (app.ownerId !== user.id) throw forbidden("To nie jest Twoja aplikacja");
  return app;
}

function newBotUser(ctx: ServiceContext, name: string): UserRecord {
  return {
    id: ctx.state.nextId("u"), username: name.toLowerCase().replace(/[^a-z0-9_.-]+/g, "-").slice(0, 32) || "bot",
    displayName: name, tag: String(randomInt(0, 10_000)).padStart(4, "0"), email: "", passwordHash: "!",
    avatar: null, banner: null, aboutMe: "", customStatus: "", status: "online", isPlatformAdmin: false,
    totpSecret: null, pendingTotp: null, createdAt: ctx.clock.iso(), pronouns: "", accentColor: null,
    avatarDecoration: null, connections: [], fivemIdentifiers: null, activity: null, isBot: true,
  };
}

function registerBotRoutes(router: Router, ctx: ServiceContext): void {
  router.get("/bot/:clientId", (req, res) => {
    const { app, bot } = findByClientId(ctx, req.params.clientId);
    res.json({ clientId: app.clientId, botId: bot.id, botName: bot.displayName ?? bot.username, botAvatar: bot.avatar ?? "", applicationName: app.name });
  });
  router.post("/oauth2/authorize", (req, res) => {
    const body = bodyOf(req.body);
    const { bot } = findByClientId(ctx, requiredString(body, "clientId"));
    const permissions = optionalString(body, "permissions", 20) ?? "0";
    if (!/^\d{1,19}$/.test(permissions)) throw badRequest("Uprawnienia bota muszą być liczbą dziesiętną");
    const access = guildWithPermission(ctx, req, "MANAGE_GUILD", requiredString(body, "guildId"));
    const { guild } = access;
    if (!guild.botIds.includes(bot.id)) guild.botIds.push(bot.id);
    if (!ctx.state.memberOf(guild, bot.id)) guild.members.push({ userId: bot.id, roleIds: [], joinedAt: ctx.clock.iso(), nickname: null });
    res.json({ message: `Dodano bota ${bot.displayName ?? bot.username} do serwera ${guild.name}`, botId: bot.id });
  });
  router.get("/guilds/:guildId/bots", (req, res) => {
    const { guild } = memberGuild(ctx, req);
    const bots = guild.botIds.map((id) => ctx.state.users.get(id)).filter((u): u is UserRecord => !!u);
    res.json(bots.map((b) => ({ id: b.id, name: b.displayName ?? b.username, avatar: b.avatar, status: b.status })));
  });
  router.delete("/guilds/:guildId/bots/:botId", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_GUILD");
    if (!guild.botIds.includes(req.params.botId)) throw notFound("Tego bota nie ma na serwerze");
    guild.botIds = guild.botIds.filter((id) => id !== req.params.botId);
    guild.members = guild.members.filter((m) => m.userId !== req.params.botId);
    res.json({ message: "Usunięto bota z serwera" });
  });
}

export function applicationRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.use(requireAuth(ctx));
  registerBotRoutes(router, ctx);
  router.get("/", (req, res) => {
    const me = currentUser(req).id;
    res.json([...ctx.state.applications.values()].filter((a) => a.ownerId === me).map((a) => applicationView(ctx, a)));
  });
  router.post("/", (req, res) => {
    const body = bodyOf(req.body);
    const app: Application = {
      id: ctx.state.nextId("app"), ownerId: currentUser(req).id,
      name: requiredString(body, "name", "name", 100).trim(),
      description: optionalString(body, "description", 1000) ?? "",
      clientId: String(randomInt(1e14, 1e15)) + String(randomInt(100, 1000)),
      botUserId: null,
    };
    ctx.state.applications.set(app.id, app);
    res.status(201).json(applicationView(ctx, app));
  });
  router.delete("/:applicationId", (req, res) => {
    const app = ownApplication(ctx, currentUser(req), req.params.applicationId);
    ctx.state.applications.delete(app.id);
    res.json({ message: "Usunięto aplikację" });
  });
  router.post("/:applicationId/bot", (req, res) => {
    const app = ownApplication(ctx, currentUser(req), req.params.applicationId);
    if (app.botUserId) throw badRequest("Ta aplikacja ma już bota");
    const bot = newBotUser(ctx, requiredString(bodyOf(req.body), "name", "name", 64).trim());
    ctx.state.users.set(bot.id, bot);
    app.botUserId = bot.id;
    res.status(201).json(applicationView(ctx, app));
  });
  return router;
}
