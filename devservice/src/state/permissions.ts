import type { Guild } from "./types.js";

export type PermissionKey =
  | "ADMINISTRATOR"
  | "VIEW_AUDIT_LOG"
  | "MANAGE_GUILD"
  | "MANAGE_ROLES"
  | "MANAGE_CHANNELS"
  | "CREATE_INSTANT_INVITE"
  | "MANAGE_EMOJIS_AND_STICKERS";

/** Roles arrive as "A,B" text, as a JSON object text or as a key→flag object; this service stores "A,B". */
export function normalizePermissions(value: unknown): string | null {
  if (value === undefined || value === null || value === "") return "";
  let map: Record<string, unknown> | null = null;
  if (typeof value === "object" && !Array.isArray(value)) map = value as Record<string, unknown>;
  else if (Array.isArray(value)) {
    return value.every((k) => typeof k === "string") ? cleanKeys(value as string[]).join(",") : null;
  } else if (typeof value === "string") {
    try {
      const parsed: unknown = JSON.parse(value);
      if (parsed && typeof parsed === "object" && !Array.isArray(parsed)) map = parsed as Record<string, unknown>;
    } catch {
      /* plain key list */
    }
    if (!map) return cleanKeys(value.split(",")).join(",");
  } else return null;
  return cleanKeys(Object.keys(map).filter((k) => map![k] === true)).join(",");
}

function cleanKeys(keys: string[]): string[] {
  return [...new Set(keys.map((k) => k.trim()).filter((k) => /^[A-Z0-9_]{1,64}$/.test(k)))];
}

export function permissionKeys(permissions: string): Set<string> {
  return new Set(permissions.split(",").filter(Boolean));
}

/** The owner may do anything; otherwise one of the member's roles (or @everyone) must grant the key or ADMINISTRATOR. */
export function hasGuildPermission(guild: Guild, userId: string, key: PermissionKey): boolean {
  if (guild.ownerId === userId) return true;
  const member = guild.members.find((m) => m.userId === userId);
  if (!member) return false;
  const roles = guild.roles.filter((r) => member.roleIds.includes(r.id) || r.name === "@everyone");
  return roles.some((role) => {
    const keys = permissionKeys(role.permissions);
    return keys.has("ADMINISTRATOR") || keys.has(key);
  });
}
