// Turns the service's replies into store records. Each function throws on a reply of an
// unexpected shape (not a list where one is needed, an entry without an id), so that the
// caller can log it and keep the state it had instead of storing a half-broken record.
import type {
  CategoryRecord,
  ChannelRecord,
  FriendRequestRecord,
  GuildRecord,
  MemberRecord,
  UserRecord,
} from "./types";

type Json = Record<string, any>;

export function isRecord(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export class UnexpectedReplyError extends Error {
  constructor(what: string) {
    super(`Unexpected reply: ${what}`);
    this.name = "UnexpectedReplyError";
  }
}

export function expectList(value: unknown, what: string): unknown[] {
  if (!Array.isArray(value)) throw new UnexpectedReplyError(`${what} is not a list`);
  return value;
}

function expectEntry(value: unknown, what: string): Json {
  if (!isRecord(value) || value.id === undefined || value.id === null) {
    throw new UnexpectedReplyError(`${what} entry without an id`);
  }
  return value;
}

/** A missing list counts as empty; anything else that is not a list is a fault. */
function listOrEmpty(value: unknown, what: string): unknown[] {
  return value === undefined || value === null ? [] : expectList(value, what);
}

function withoutEmpty<T extends Json>(record: T, keys: string[]): T {
  const copy: Json = { ...record };
  for (const key of keys) if (copy[key] === "" || copy[key] === undefined || copy[key] === null) delete copy[key];
  return copy as T;
}

export function normalizeFriend(entry: unknown): UserRecord {
  const user = expectEntry(entry, "friend");
  return withoutEmpty(
    {
      ...user,
      isFriend: true,
      joinedAt: "",
      banner: null,
      isPlatformAdmin: false,
      status: user.status,
      activity: isRecord(user.activity) ? user.activity : null,
    },
    ["customStatus", "aboutMe", "email"],
  ) as UserRecord;
}

export function normalizeFriends(reply: unknown): UserRecord[] {
  return listOrEmpty(reply, "friends").map(normalizeFriend);
}

function requestFromList(entry: unknown): FriendRequestRecord {
  const request = expectEntry(entry, "friend request");
  const other = request.from ?? request.user;
  return {
    id: request.id,
    friendshipId: request.id,
    user: other,
    from: other,
    type: request.type ?? "incoming",
    timestamp: request.timestamp ?? request.createdAt,
  };
}

/** The service answers either a list of requests or {incoming, outgoing, all}. */
export function normalizeFriendRequests(reply: unknown): FriendRequestRecord[] {
  if (reply === undefined || reply === null) return [];
  if (Array.isArray(reply)) return reply.map(requestFromList);
  if (!isRecord(reply)) throw new UnexpectedReplyError("friend requests are neither a list nor an object");
  const tagged = (list: unknown, type: "incoming" | "outgoing") =>
    listOrEmpty(list, `${type} friend requests`).map((entry) => ({ ...expectEntry(entry, "friend request"), type }));
  return [...tagged(reply.incoming, "incoming"), ...tagged(reply.outgoing, "outgoing")] as FriendRequestRecord[];
}

export function channelType(type: unknown): "text" | "voice" {
  return String(type ?? "").toLowerCase() === "voice" ? "voice" : "text";
}

function normalizeChannel(entry: unknown): ChannelRecord {
  const channel = expectEntry(entry, "channel");
  return { ...channel, type: channelType(channel.type), voiceUsers: listOrEmpty(channel.voiceUsers, "voiceUsers") } as ChannelRecord;
}

function normalizeCategory(entry: unknown): CategoryRecord {
  const category = expectEntry(entry, "category");
  return { ...category, channels: listOrEmpty(category.channels, "channels").map(normalizeChannel) } as CategoryRecord;
}

/** Role ids of a member entry; `memberRoles[].role` is a role id or a role record. */
function memberRoleIds(entry: Json): string[] {
  return listOrEmpty(entry.memberRoles, "memberRoles").map((link) => {
    const role = isRecord(link) ? link.role : undefined;
    return isRecord(role) ? role.id : role;
  }).filter((id): id is string => id !== undefined && id !== null);
}

function normalizeMember(entry: unknown): MemberRecord {
  if (!isRecord(entry)) throw new UnexpectedReplyError("member entry is not a record");
  const user = expectEntry(entry.user, "member user");
  return { ...user, roles: memberRoleIds(entry) };
}

export interface GuildNormalizeOptions {
  /** Members to use when the record has no member list (a server just created). */
  membersWhenAbsent?: MemberRecord[];
  /** Keep categories as the service sends them (the admin console's overview). */
  rawCategories?: boolean;
}

export function normalizeGuild(entry: unknown, options: GuildNormalizeOptions = {}): GuildRecord {
  const guild = expectEntry(entry, "guild");
  const members =
    guild.members === undefined || guild.members === null
      ? (options.membersWhenAbsent ?? [])
      : expectList(guild.members, "members").map(normalizeMember);
  const categories = options.rawCategories
    ? listOrEmpty(guild.categories, "categories")
    : listOrEmpty(guild.categories, "categories").map(normalizeCategory);
  const record: GuildRecord = {
    id: guild.id,
    name: guild.name,
    icon: guild.icon ?? null,
    banner: guild.banner ?? null,
    ownerId: guild.ownerId,
    region: guild.region ?? "europe-central",
    verificationLevel: guild.verificationLevel ?? "none",
    boostLevel: guild.boostLevel ?? 0,
    boostCount: guild.boostCount ?? 0,
    roles: listOrEmpty(guild.roles, "roles") as GuildRecord["roles"],
    members,
    categories: categories as CategoryRecord[],
    isNetworkCentral: guild.isNetworkCentral,
    isNetworkMain: guild.isNetworkMain,
    networkServers: listOrEmpty(guild.networkServers, "networkServers") as GuildRecord["networkServers"],
  };
  if (guild.networkId) record.networkId = guild.networkId;
  return record;
}

export function normalizeGuilds(reply: unknown, options?: GuildNormalizeOptions): GuildRecord[] {
  return listOrEmpty(reply, "guilds").map((guild) => normalizeGuild(guild, options));
}

export function normalizeAdminUser(entry: unknown): UserRecord {
  const user = expectEntry(entry, "user");
  return withoutEmpty({ ...user, isFriend: false, joinedAt: "", banner: user.banner ?? null }, [
    "aboutMe",
    "customStatus",
    "email",
  ]) as UserRecord;
}

/** The reply of auth.me counts as a user only when it names one. */
export function meUser(reply: unknown): Json | null {
  return isRecord(reply) && reply.id !== undefined && reply.id !== null && reply.id !== "" ? reply : null;
}
