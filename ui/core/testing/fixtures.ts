// Small store records for the action tests.
import type { CategoryRecord, ChannelRecord, GuildRecord, MemberRecord } from "../store/types";

export function textChannel(id: string, extra: Partial<ChannelRecord> = {}): ChannelRecord {
  return { id, name: id, type: "text", voiceUsers: [], ...extra };
}

export function voiceChannel(id: string, voiceUsers: string[] = [], extra: Partial<ChannelRecord> = {}): ChannelRecord {
  return { id, name: id, type: "voice", voiceUsers, ...extra };
}

export function category(id: string, channels: ChannelRecord[] = []): CategoryRecord {
  return { id, name: id.toUpperCase(), channels: channels.map((channel) => ({ ...channel, categoryId: id })) };
}

export function member(id: string, roles: string[] = []): MemberRecord {
  return { id, username: `user-${id}`, roles };
}

export function guildRecord(id: string, extra: Partial<GuildRecord> = {}): GuildRecord {
  return {
    id,
    name: `Serwer ${id}`,
    icon: null,
    banner: null,
    ownerId: "u1",
    region: "europe-central",
    verificationLevel: "none",
    boostLevel: 0,
    boostCount: 0,
    roles: [],
    members: [],
    categories: [],
    networkServers: [],
    ...extra,
  };
}

/** Ids of the channels per category, the shape most channel tests compare. */
export function channelLayout(guild: GuildRecord | undefined): Record<string, string[]> {
  return Object.fromEntries((guild?.categories ?? []).map((entry) => [entry.id, entry.channels.map((channel) => channel.id)]));
}
