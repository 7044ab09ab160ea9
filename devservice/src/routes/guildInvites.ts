import { randomBytes } from "node:crypto";
import type { Router } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser } from "../http/authenticate.js";
import { notFound } from "../http/errors.js";
import { bodyOf, optionalInteger } from "../http/validate.js";
import { guildView } from "../state/views.js";
import type { Guild, Invite } from "../state/types.js";
import { guildWithPermission } from "./guildAccess.js";

const MAX_AGE_SECONDS = 30 * 24 * 3600;
const CODE_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";

function inviteCode(): string {
  return [...randomBytes(8)].map((b) => CODE_ALPHABET[b % CODE_ALPHABET.length]).join("");
}

function inviteView(ctx: ServiceContext, invite: Invite) {
  return { ...invite, url: `${ctx.origin()}/invite/${invite.code}` };
}

function usable(invite: Invite, nowMs: number): boolean {
  if (invite.expiresAt && Date.parse(invite.expiresAt) <= nowMs) return false;
  return invite.maxUses === null || invite.uses < invite.maxUses;
}

/** An invite code or a vanity code, and the server it leads to. */
function resolve(ctx: ServiceContext, code: string): { guild: Guild; invite: Invite | null } {
  const wanted = code.toLowerCase();
  for (const guild of ctx.state.guilds.values()) {
    const invite = guild.invites.find((i) => i.code === wanted);
    if (invite && usable(invite, ctx.clock.nowMs())) return { guild, invite };
    if (guild.vanityCode === wanted) return { guild, invite: null };
  }
  throw notFound("Zaproszenie jest nieprawidłowe lub wygasło");
}

export function registerInviteRoutes(router: Router, ctx: ServiceContext): void {
  router.get("/invites/resolve/:code", (req, res) => {
    const { guild } = resolve(ctx, req.params.code);
    res.json({ code: req.params.code, server: { id: guild.id, name: guild.name, icon: guild.icon, memberCount: guild.members.length } });
  });
  router.post("/invites/join/:code", (req, res) => {
    const user = currentUser(req);
    const { guild, invite } = resolve(ctx, req.params.code);
    if (!ctx.state.memberOf(guild, user.id)) {
      guild.members.push({ userId: user.id, roleIds: [], joinedAt: ctx.clock.iso(), nickname: null });
      if (invite) invite.uses++;
    }
    res.json({ server: guildView(ctx.state, guild) });
  });
  router.post("/:guildId/invites", (req, res) => {
    const access = guildWithPermission(ctx, req, "CREATE_INSTANT_INVITE");
    const body = bodyOf(req.body);
    const maxAge = optionalInteger(body, "maxAge", 0, MAX_AGE_SECONDS) ?? 7 * 24 * 3600;
    const maxUses = optionalInteger(body, "maxUses", 0, 10_000) ?? 0;
    const invite: Invite = {
      id: ctx.state.nextId("inv"), code: inviteCode(), createdBy: access.user.id, createdAt: ctx.clock.iso(),
      expiresAt: maxAge > 0 ? new Date(ctx.clock.nowMs() + maxAge * 1000).toISOString() : null,
      maxUses: maxUses > 0 ? maxUses : null, uses: 0,
    };
    access.guild.invites.push(invite);
    res.status(201).json(inviteView(ctx, invite));
  });
  router.get("/:guildId/invites", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "CREATE_INSTANT_INVITE");
    res.json(guild.invites.map((i) => inviteView(ctx, i)));
  });
  router.delete("/:guildId/invites/:inviteId", (req, res) => {
    const { guild } = guildWithPermission(ctx, req, "MANAGE_GUILD");
    const before = guild.invites.length;
    guild.invites = guild.invites.filter((i) => i.id !== req.params.inviteId);
    if (guild.invites.length === before) throw notFound("Nie znaleziono zaproszenia");
    res.json({ message: "Usunięto zaproszenie" });
  });
}
