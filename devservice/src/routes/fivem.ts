import { randomBytes } from "node:crypto";
import { Router, type Request } from "express";
import type { ServiceContext } from "../context.js";
import { requireAuth } from "../http/authenticate.js";
import { badRequest, notFound } from "../http/errors.js";
import { bodyOf, optionalInteger, optionalString, requiredString, type Body } from "../http/validate.js";
import type { FiveMButton, FiveMLink, Guild } from "../state/types.js";
import { guildWithPermission, memberGuild } from "./guildAccess.js";

const MAX_BUTTONS = 50;
const MAX_LOGS = 200;

function emptyLink(): FiveMLink {
  return { ip: "", port: 30120, token: "", btcToken: "", serverName: "", maxPlayers: 64, exports: [], buttons: [], logs: [], pendingActions: [] };
}

function linkOf(guild: Guild): FiveMLink {
  guild.fivem ??= emptyLink();
  return guild.fivem;
}

/** The game-server credentials stay with those who manage the server. */
function manage(ctx: ServiceContext, req: Request): Guild {
  return guildWithPermission(ctx, req, "MANAGE_GUILD").guild;
}

function readButton(value: unknown, index: number): FiveMButton {
  const body = bodyOf(value);
  return {
    id: optionalString(body, "id", 100) || `btn-${index + 1}`,
    label: requiredString(body, "label", "label", 100),
    actionType: optionalString(body, "actionType", 40) ?? "export",
    exportName: optionalString(body, "exportName", 100) ?? "",
    args: body.args ?? null,
  };
}

function saveConfig(link: FiveMLink, body: Body): void {
  const ip = optionalString(body, "ip", 255);
  const port = optionalInteger(body, "port", 1, 65535);
  const token = optionalString(body, "token", 200);
  const serverName = optionalString(body, "serverName", 100);
  const maxPlayers = optionalInteger(body, "maxPlayers", 1, 4096);
  if (ip !== undefined) link.ip = ip.trim();
  if (port !== undefined) link.port = port;
  if (token !== undefined) link.token = token;
  if (serverName !== undefined) link.serverName = serverName;
  if (maxPlayers !== undefined) link.maxPlayers = maxPlayers;
}

function trigger(ctx: ServiceContext, req: Request) {
  const guild = manage(ctx, req);
  const body = bodyOf(req.body);
  const link = guild.fivem;
  if (!link || !link.token) return { success: false, msg: "Serwer FiveM nie jest połączony z tym serwerem" };
  const action = {
    id: ctx.state.nextId("act"),
    buttonId: optionalString(body, "buttonId", 100) ?? "",
    label: optionalString(body, "label", 100) ?? "",
    actionType: optionalString(body, "actionType", 40) ?? "",
    exportName: optionalString(body, "exportName", 100) ?? "",
    args: body.args ?? null,
    queuedAt: ctx.clock.iso(),
  };
  // The game server's bridge collects queued actions; this service does not reach out to it.
  link.pendingActions.push(action);
  return { success: true, msg: "Akcja została przekazana do kolejki serwera gry", actionId: action.id };
}

export function fivemRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.use(requireAuth(ctx));
  router.get("/:guildId", (req, res) => {
    const { pendingActions: _pending, ...config } = linkOf(manage(ctx, req));
    res.json(config);
  });
  router.post("/:guildId", (req, res) => {
    const link = linkOf(manage(ctx, req));
    saveConfig(link, bodyOf(req.body));
    res.json({ message: "Zapisano konfigurację FiveM" });
  });
  router.post("/:guildId/exports", (req, res) => {
    const link = linkOf(manage(ctx, req));
    const body = bodyOf(req.body);
    const entry = {
      id: ctx.state.nextId("e"),
      name: requiredString(body, "name", "name", 100),
      description: optionalString(body, "description", 500) ?? "",
      endpoint: optionalString(body, "endpoint", 500) ?? "",
      method: (optionalString(body, "method", 10) ?? "POST").toUpperCase(),
    };
    link.exports.push(entry);
    res.status(201).json(entry);
  });
  router.delete("/:guildId/exports/:exportId", (req, res) => {
    const link = linkOf(manage(ctx, req));
    const before = link.exports.length;
    link.exports = link.exports.filter((e) => e.id !== req.params.exportId);
    if (link.exports.length === before) throw notFound("Nie znaleziono eksportu");
    res.json({ message: "Usunięto eksport" });
  });
  router.post("/:guildId/action", (req, res) => {
    const access = guildWithPermission(ctx, req, "MANAGE_GUILD");
    const body = bodyOf(req.body);
    const entry = {
      id: ctx.state.nextId("fl"),
      action: requiredString(body, "action", "action", 200),
      target: optionalString(body, "target", 200) ?? "",
      reason: optionalString(body, "reason", 500),
      actionType: optionalString(body, "actionType", 40) ?? "message",
      userId: access.user.id,
      timestamp: ctx.clock.iso(),
    };
    const link = linkOf(access.guild);
    link.logs = [entry, ...link.logs].slice(0, MAX_LOGS);
    res.status(201).json(entry);
  });
  router.get("/:guildId/buttons", (req, res) => void res.json(memberGuild(ctx, req).guild.fivem?.buttons ?? []));
  router.post("/:guildId/buttons", (req, res) => {
    const link = linkOf(manage(ctx, req));
    const buttons = bodyOf(req.body).buttons;
    if (!Array.isArray(buttons) || buttons.length > MAX_BUTTONS) throw badRequest(`Pole "buttons" musi być listą (maks. ${MAX_BUTTONS})`);
    link.buttons = buttons.map(readButton);
    res.json({ message: "Zapisano przyciski panelu", buttons: link.buttons });
  });
  router.post("/:guildId/buttons/trigger", (req, res) => void res.json(trigger(ctx, req)));
  router.post("/:guildId/generate-token", (req, res) => {
    const link = linkOf(manage(ctx, req));
    link.token = `fvm_${randomBytes(24).toString("base64url")}`;
    res.json({ token: link.token });
  });
  router.post("/:guildId/generate-btc-token", (req, res) => {
    const link = linkOf(manage(ctx, req));
    link.btcToken = `btc_${randomBytes(24).toString("base64url")}`;
    res.json({ token: link.btcToken });
  });
  return router;
}
