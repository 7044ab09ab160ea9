import { Router, type Request } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser, requireAuth, requirePlatformAdmin } from "../http/authenticate.js";
import { badRequest, conflict, forbidden, notFound } from "../http/errors.js";
import { bodyOf, optionalBoolean, optionalNullableString, optionalString, requiredString, type Body } from "../http/validate.js";
import { hasGuildPermission } from "../state/permissions.js";
import { guildView } from "../state/views.js";
import type { Guild } from "../state/types.js";
import { audit, guildWithPermission, memberGuild, ownedGuild } from "./guildAccess.js";
import { registerChannelRoutes } from "./guildChannels.js";
import { newGuild } from "./guildFactory.js";
import { registerInviteRoutes } from "./guildInvites.js";
import { registerRoleRoutes } from "./guildRoles.js";

const PICTURE_MAX = 4 * 1024 * 1024;
const VANITY_PATTERN = /^[a-z0-9_-]{2,32}$/;

function createGuild(ctx: ServiceContext, req: Request) {
  const user = currentUser(req);
  const body = bodyOf(req.body);
  const name = requiredString(body, "name", "name", 100).trim();
  const icon = optionalNullableString(body, "icon", PICTURE_MAX) || null;
  const networkId = optionalString(body, "networkId", 100) || null;
  const guild = newGuild(ctx.state, { name, icon, ownerId: user.id, now: ctx.clock.iso() });
  guild.isNetworkCentral = optionalBoolean(body, "isNetworkCentral") ?? false;
  if (networkId) {
    const hub = ctx.state.guilds.get(networkId);
    if (!hub || !hub.isNetworkCentral) throw notFound("Nie znaleziono sieci serwerów");
    if (!hasGuildPermission(hub, user.id, "MANAGE_GUILD")) throw forbidden("Nie możesz dodawać serwerów do tej sieci");
    guild.networkId = hub.id;
  }
  ctx.state.guilds.set(guild.id, guild);
  return { server: guildView(ctx.state, guild) };
}

function applyGuildChanges(guild: Guild, body: Body): void {
  const name = optionalString(body, "name", 100);
  if (name !== undefined && !name.trim()) throw badRequest("Nazwa serwera nie może być pusta");
  const icon = optionalNullableString(body, "icon", PICTURE_MAX);
  const banner = optionalNullableString(body, "banner", PICTURE_MAX);
  const region = optionalString(body, "region", 40);
  const verificationLevel = optionalString(body, "verificationLevel", 40);
  const description = optionalString(body, "description", 1000);
  if (name !== undefined) guild.name = name.trim();
  if (icon !== undefined) guild.icon = icon || null;
  if (banner !== undefined) guild.banner = banner || null;
  if (region !== undefined) guild.region = region;
  if (verificationLevel !== undefined) guild.verificationLevel = verificationLevel;
  if (description !== undefined) guild.description = description;
}

function setVanity(ctx: ServiceContext, req: Request) {
  const user = currentUser(req);
  const guild = ctx.state.guilds.get(String(req.params.guildId));
  if (!guild) throw notFound("Nie znaleziono serwera");
  if (!user.isPlatformAdmin && !hasGuildPermission(guild, user.id, "MANAGE_GUILD")) throw forbidden();
  const raw = bodyOf(req.body).vanityCode;
  if (raw !== undefined && raw !== null && typeof raw !== "string") throw badRequest('Pole "vanityCode" musi być tekstem');
  const code = (raw ?? "").trim().toLowerCase();
  if (!code) {
    guild.vanityCode = null;
    return { message: `Usunięto vanity serwera ${guild.name}`, vanityCode: null };
  }
  if (!VANITY_PATTERN.test(code)) throw badRequest("Vanity może zawierać 2–32 znaki: małe litery, cyfry, - oraz _");
  const taken = [...ctx.state.guilds.values()].some((g) => g.id !== guild.id && g.vanityCode === code);
  if (taken) throw conflict("Ta vanity jest już zajęta przez inny serwer");
  guild.vanityCode = code;
  return { message: `Przypisano vanity "${code}" do serwera ${guild.name}`, vanityCode: code };
}

function registerGuildRoutes(router: Router, ctx: ServiceContext): void {
  const view = (guild: Guild) => guildView(ctx.state, guild);
  router.get("/", (req, res) => void res.json(ctx.state.guildsOf(currentUser(req).id).map(view)));
  router.get("/admin/all", (req, res) => {
    requirePlatformAdmin(req);
    res.json([...ctx.state.guilds.values()].map(view));
  });
  router.post("/", (req, res) => void res.status(201).json(createGuild(ctx, req)));
  router.get("/:guildId", (req, res) => void res.json(view(memberGuild(ctx, req).guild)));
  router.put("/:guildId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_GUILD");
    applyGuildChanges(access.guild, bodyOf(req.body));
    audit(ctx, access, "Zaktualizowano ustawienia serwera", access.guild.name);
    res.json(view(access.guild));
  });
  router.delete("/:guildId", (req, res) => {
    const { guild } = ownedGuild(ctx, req);
    ctx.state.guilds.delete(guild.id);
    res.json({ message: "Serwer został usunięty" });
  });
  router.post("/:guildId/transfer-ownership", (req, res) => {
    const access = ownedGuild(ctx, req);
    const newOwnerId = requiredString(bodyOf(req.body), "newOwnerId");
    if (!ctx.state.memberOf(access.guild, newOwnerId)) throw badRequest("Nowy właściciel musi być członkiem serwera");
    access.guild.ownerId = newOwnerId;
    audit(ctx, access, "Przekazano własność serwera", newOwnerId);
    res.json({ message: "Przekazano własność serwera" });
  });
  router.put("/:guildId/network-config", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_GUILD");
    guild.networkConfig = bodyOf(req.body);
    res.json({ message: "Zapisano konfigurację sieci" });
  });
  router.get("/:guildId/audit-logs", (req, res) => void res.json(guildWithPermission(ctx, req, "VIEW_AUDIT_LOG").guild.auditLogs));
  router.post("/:guildId/vanity", (req, res) => void res.json(setVanity(ctx, req)));
  router.get("/:guildId/vanity", (req, res) => {
    const { guild } = memberGuild(ctx, req);
    res.json({ vanityCode: guild.vanityCode });
  });
  router.post("/:guildId/emojis", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_EMOJIS_AND_STICKERS");
    const body = bodyOf(req.body);
    const emoji = {
      id: ctx.state.nextId("em"),
      name: requiredString(body, "name", "name", 32).trim(),
      imageUrl: requiredString(body, "imageUrl", "imageUrl", PICTURE_MAX),
    };
    access.guild.emojis.push(emoji);
    res.status(201).json(emoji);
  });
  router.delete("/:guildId/emojis/:emojiId", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_EMOJIS_AND_STICKERS");
    const before = guild.emojis.length;
    guild.emojis = guild.emojis.filter((e) => e.id !== req.params.emojiId);
    if (guild.emojis.length === before) throw notFound("Nie znaleziono emotki");
    res.json({ message: "Usunięto emotkę" });
  });
}

export function guildRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.use(requireAuth(ctx));
  registerInviteRoutes(router, ctx);
  registerGuildRoutes(router, ctx);
  registerChannelRoutes(router, ctx);
  registerRoleRoutes(router, ctx);
  return router;
}
