import type {
  Application,
  Broadcast,
  Friendship,
  Guild,
  Member,
  Message,
  Release,
  StoredFile,
  UserRecord,
} from "./types.js";

/** The whole in-memory state of the service. Routes read and change it through these helpers. */
export class ServiceState {
  users = new Map<string, UserRecord>();
  friendships = new Map<string, Friendship>();
  guilds = new Map<string, Guild>();
  messages = new Map<string, Message[]>();
  applications = new Map<string, Application>();
  /** Latest release per channel. */
  releases = new Map<string, Release>();
  releaseFiles = new Map<string, Buffer>();
  files = new Map<string, StoredFile>();
  broadcasts: Broadcast[] = [];
  private counter = 1000;

  /** Ids for things created at run time; seeded records use lower numbers, so they never collide. */
  nextId(prefix: string): string {
    this.counter += 1;
    return `${prefix}-${this.counter}`;
  }

  findUserByEmail(email: string): UserRecord | undefined {
    const wanted = email.trim().toLowerCase();
    for (const user of this.users.values()) if (user.email.toLowerCase() === wanted) return user;
    return undefined;
  }

  findUserByUsername(username: string): UserRecord | undefined {
    const wanted = username.trim().toLowerCase();
    for (const user of this.users.values()) if (user.username.toLowerCase() === wanted) return user;
    return undefined;
  }

  /** Sign-in accepts either the e-mail address or the user name. */
  findUserByLogin(identifier: string): UserRecord | undefined {
    return identifier.includes("@") ? this.findUserByEmail(identifier) : this.findUserByUsername(identifier);
  }

  friendshipBetween(a: string, b: string): Friendship | undefined {
    for (const f of this.friendships.values()) {
      if ((f.requesterId === a && f.addresseeId === b) || (f.requesterId === b && f.addresseeId === a)) return f;
    }
    return undefined;
  }

  friendIdsOf(userId: string): string[] {
    const ids: string[] = [];
    for (const f of this.friendships.values()) {
      if (f.status !== "accepted") continue;
      if (f.requesterId === userId) ids.push(f.addresseeId);
      else if (f.addresseeId === userId) ids.push(f.requesterId);
    }
    return ids;
  }

  pendingRequestsOf(userId: string): { incoming: Friendship[]; outgoing: Friendship[] } {
    const incoming: Friendship[] = [];
    const outgoing: Friendship[] = [];
    for (const f of this.friendships.values()) {
      if (f.status !== "pending") continue;
      if (f.addresseeId === userId) incoming.push(f);
      else if (f.requesterId === userId) outgoing.push(f);
    }
    return { incoming, outgoing };
  }

  guildsOf(userId: string): Guild[] {
    return [...this.guilds.values()].filter((g) => g.members.some((m) => m.userId === userId));
  }

  memberOf(guild: Guild, userId: string): Member | undefined {
    return guild.members.find((m) => m.userId === userId);
  }

  networkServersOf(hub: Guild): Array<{ id: string; name: string }> {
    return [...this.guilds.values()].filter((g) => g.networkId === hub.id).map((g) => ({ id: g.id, name: g.name }));
  }

  appendMessage(message: Message): void {
    const list = this.messages.get(message.channelId) ?? [];
    list.push(message);
    this.messages.set(message.channelId, list);
  }
}
