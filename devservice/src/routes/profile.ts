import type { Router } from "express";
import type { ServiceContext } from "../context.js";
import { currentUser } from "../http/authenticate.js";
import { badRequest, conflict } from "../http/errors.js";
import { bodyOf, optionalNullableString, optionalString, requiredString, USERNAME_PATTERN, type Body } from "../http/validate.js";
import { selfUser } from "../state/views.js";
import type { Activity, Connection, UserRecord, UserStatus } from "../state/types.js";

const STATUSES: UserStatus[] = ["online", "idle", "dnd", "invisible", "offline"];
// Avatars may arrive as data URLs when an upload failed on the client, so allow a few megabytes.
const PICTURE_MAX = 4 * 1024 * 1024;

const CONNECTION_URLS: Record<string, (name: string) => string> = {
  github: (n) => `https://github.com/${encodeURIComponent(n)}`,
  twitch: (n) => `https://twitch.tv/${encodeURIComponent(n)}`,
  youtube: (n) => `https://youtube.com/@${encodeURIComponent(n)}`,
  twitter: (n) => `https://x.com/${encodeURIComponent(n)}`,
  steam: (n) => `https://steamcommunity.com/id/${encodeURIComponent(n)}`,
};

export function connectionRecord(platform: string, username: string): Connection {
  const key = platform.toLowerCase();
  return { platform: key, username, url: CONNECTION_URLS[key]?.(username) ?? "" };
}

function readConnections(value: unknown): Connection[] {
  if (!Array.isArray(value) || value.length > 20) throw badRequest('Pole "connections" musi być listą (maks. 20)');
  return value.map((entry) => {
    const item = bodyOf(entry);
    return connectionRecord(requiredString(item, "platform", "platform", 40), requiredString(item, "username", "username", 100));
  });
}

function readActivity(value: unknown): Activity | null {
  if (value === null) return null;
  const body = bodyOf(value);
  const startedAt = body.startedAt;
  return {
    name: requiredString(body, "name", "activity.name", 128),
    details: optionalString(body, "details", 256),
    ...(typeof startedAt === "string" || typeof startedAt === "number" ? { startedAt } : {}),
  };
}

function applyUsername(ctx: ServiceContext, user: UserRecord, value: unknown): void {
  if (typeof value !== "string" || !USERNAME_PATTERN.test(value.trim())) {
    throw badRequest("Nazwa użytkownika musi mieć od 2 do 32 znaków: litery, cyfry, _ . -");
  }
  const other = ctx.state.findUserByUsername(value);
  if (other && other.id !== user.id) throw conflict("Ta nazwa użytkownika jest już zajęta");
  user.username = value.trim();
}

/**
 * Applies the profile fields the client may change; anything else in the body is ignored.
 * Works on a copy so that one bad field leaves the whole profile as it was.
 */
export function applyProfileChanges(ctx: ServiceContext, target: UserRecord, body: Body): void {
  const user: UserRecord = { ...target };
  const text = (key: "aboutMe" | "customStatus" | "pronouns", max: number) => {
    const value = optionalNullableString(body, key, max);
    if (value !== undefined) user[key] = value ?? "";
  };
  const nullable = (key: "avatar" | "banner" | "displayName" | "accentColor" | "avatarDecoration", max: number) => {
    const value = optionalNullableString(body, key, max);
    if (value !== undefined) user[key] = value === "" ? null : value;
  };
  if ("username" in body) applyUsername(ctx, user, body.username);
  nullable("avatar", PICTURE_MAX);
  nullable("banner", PICTURE_MAX);
  nullable("displayName", 64);
  nullable("accentColor", 32);
  nullable("avatarDecoration", 2048);
  text("aboutMe", 1000);
  text("customStatus", 128);
  text("pronouns", 40);
  if ("status" in body) {
    if (!STATUSES.includes(body.status as UserStatus)) throw badRequest(`Nieznany status: ${String(body.status)}`);
    user.status = body.status as UserStatus;
  }
  if ("activity" in body) user.activity = readActivity(body.activity);
  if ("connections" in body) user.connections = readConnections(body.connections);
  // Only a platform administrator may carry the flag; nobody grants it to themselves.
  if ("isPlatformAdmin" in body && user.isPlatformAdmin && typeof body.isPlatformAdmin === "boolean") {
    user.isPlatformAdmin = body.isPlatformAdmin;
  }
  Object.assign(target, user);
}

export function registerProfileRoutes(router: Router, ctx: ServiceContext): void {
  router.put("/me", (req, res) => {
    const user = currentUser(req);
    applyProfileChanges(ctx, user, bodyOf(req.body));
    res.json({ user: selfUser(user) });
  });
  router.get("/connections", (req, res) => void res.json(currentUser(req).connections));
  router.post("/connections", (req, res) => {
    const body = bodyOf(req.body);
    const user = currentUser(req);
    const record = connectionRecord(requiredString(body, "platform", "platform", 40), requiredString(body, "username", "username", 100));
    user.connections = [...user.connections.filter((c) => c.platform !== record.platform), record];
    res.status(201).json(record);
  });
}
