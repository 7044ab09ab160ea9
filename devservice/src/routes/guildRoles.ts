import type { Router } from "express";
import type { ServiceContext } from "../context.js";
import { badRequest, notFound } from "../http/errors.js";
import { bodyOf, optionalBoolean, optionalString, type Body } from "../http/validate.js";
import { normalizePermissions } from "../state/permissions.js";
import { roleView } from "../state/views.js";
import type { Guild, Role } from "../state/types.js";
import { audit, guildWithPermission } from "./guildAccess.js";

const COLOR_PATTERN = /^#[0-9a-fA-F]{6}$/;

function findRole(guild: Guild, roleId: string): Role {
  const role = guild.roles.find((r) => r.id === roleId);
  if (!role) throw notFound("Nie znaleziono roli");
  return role;
}

/** Reads the editable role fields into a copy, so a bad field changes nothing. */
function roleChanges(role: Role, body: Body): Role {
  const next = { ...role };
  const name = optionalString(body, "name", 100);
  const color = optionalString(body, "color", 16);
  if (name !== undefined) {
    if (!name.trim()) throw badRequest("Nazwa roli nie może być pusta");
    if (role.name === "@everyone" && name.trim() !== "@everyone") throw badRequest("Nie można zmienić nazwy roli @everyone");
    next.name = name.trim();
  }
  if (color !== undefined) {
    if (!COLOR_PATTERN.test(color)) throw badRequest("Kolor roli musi mieć postać #rrggbb");
    next.color = color;
  }
  if ("permissions" in body) {
    const permissions = normalizePermissions(body.permissions);
    if (permissions === null) throw badRequest("Nieprawidłowy format uprawnień");
    next.permissions = permissions;
  }
  next.hoist = optionalBoolean(body, "hoist") ?? next.hoist;
  next.mentionable = optionalBoolean(body, "mentionable") ?? next.mentionable;
  return next;
}

export function registerRoleRoutes(router: Router, ctx: ServiceContext): void {
  router.post("/:guildId/roles", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const blank: Role = {
      id: ctx.state.nextId("r"), serverId: access.guild.id, name: "Nowa rola", color: "#99aab5",
      permissions: "", hoist: false, mentionable: false, position: access.guild.roles.length,
    };
    const role = roleChanges(blank, bodyOf(req.body));
    access.guild.roles.push(role);
    audit(ctx, access, "Utworzono rolę", role.name);
    res.status(201).json(roleView(role));
  });
  router.put("/:guildId/roles/:roleId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const role = findRole(access.guild, req.params.roleId);
    Object.assign(role, roleChanges(role, bodyOf(req.body)));
    audit(ctx, access, "Zaktualizowano rolę", role.name);
    res.json(roleView(role));
  });
  router.delete("/:guildId/roles/:roleId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const role = findRole(access.guild, req.params.roleId);
    if (role.name === "@everyone") throw badRequest("Roli @everyone nie można usunąć");
    access.guild.roles = access.guild.roles.filter((r) => r.id !== role.id);
    for (const member of access.guild.members) member.roleIds = member.roleIds.filter((id) => id !== role.id);
    audit(ctx, access, "Usunięto rolę", role.name);
    res.json({ message: "Usunięto rolę" });
  });
  router.post("/:guildId/members/:memberId/roles/:roleId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const member = ctx.state.memberOf(access.guild, req.params.memberId);
    if (!member) throw notFound("Nie znaleziono członka serwera");
    const role = findRole(access.guild, req.params.roleId);
    if (role.name === "@everyone") throw badRequest("Rolę @everyone mają wszyscy członkowie");
    if (!member.roleIds.includes(role.id)) member.roleIds.push(role.id);
    audit(ctx, access, "Nadano rolę", `${role.name} → ${member.userId}`);
    res.json({ message: "Nadano rolę" });
  });
  router.delete("/:guildId/members/:memberId/roles/:roleId", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_ROLES");
    const member = ctx.state.memberOf(access.guild, req.params.memberId);
    if (!member) throw notFound("Nie znaleziono członka serwera");
    const role = findRole(access.guild, req.params.roleId);
    member.roleIds = member.roleIds.filter((id) => id !== role.id);
    audit(ctx, access, "Odebrano rolę", `${role.name} → ${member.userId}`);
    res.json({ message: "Odebrano rolę" });
  });
}
