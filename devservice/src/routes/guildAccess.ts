import type { Request } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser } from "../http/authenticate.js";
import { forbidden, notFound } from "../http/errors.js";
import { hasGuildPermission, type PermissionKey } from "../state/permissions.js";
import type { Category, Channel, Guild, UserRecord } from "../state/types.js";

export interface GuildAccess {
  guild: Guild;
  user: UserRecord;
}

/** The guild named by :guildId, visible only to its members (and platform administrators). */
export function memberGuild(ctx: ServiceContext, req: Request, guildId: string = String(req.params.guildId)): GuildAccess {
  const user = currentUser(req);
  const guild = ctx.state.guilds.get(guildId);
  if (!guild) throw notFound("Nie znaleziono serwera");
  if (!ctx.state.memberOf(guild, user.id) && !user.isPlatformAdmin) throw forbidden("Nie jesteś członkiem tego serwera");
  return { guild, user };
}

export function guildWithPermission(
  ctx: ServiceContext,
  req: Request,
  key: PermissionKey,
  guildId: string = String(req.params.guildId),
): GuildAccess {
  const access = memberGuild(ctx, req, guildId);
  if (!hasGuildPermission(access.guild, access.user.id, key)) throw forbidden();
  return access;
}

export function ownedGuild(ctx: ServiceContext, req: Request): GuildAccess {
  const access = memberGuild(ctx, req);
  if (access.guild.ownerId !== access.user.id) throw forbidden("Tylko właściciel serwera może to zrobić");
  return access;
}

export function findCategory(guild: Guild, categoryId: string): Category {
  const category = guild.categories.find((c) => c.id === categoryId);
  if (!category) throw notFound("Nie znaleziono kategorii");
  return category;
}

export function findChannel(guild: Guild, channelId: string): { category: Category; channel: Channel } {
  for (const category of guild.categories) {
    const channel = category.channels.find((c) => c.id === channelId);
    if (channel) return { category, channel };
  }
  throw notFound("Nie znaleziono kanału");
}

export function audit(ctx: ServiceContext, access: GuildAccess, action: string, target: string, reason?: string): void {
  access.guild.auditLogs.unshift({
    id: ctx.state.nextId("al"),
    timestamp: ctx.clock.iso(),
    userId: access.user.id,
    username: access.user.username,
    action,
    target,
    ...(reason ? { reason } : {}),
  });
}
