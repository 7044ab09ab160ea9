// Small immutable helpers over the guild tree (guild → categories → channels, members).
import type { CategoryRecord, ChannelRecord, GuildRecord, MemberRecord } from "./types";

export function findGuild(guilds: GuildRecord[], guildId: string): GuildRecord | undefined {
  return guilds.find((guild) => guild.id === guildId);
}

/** A new list where the guild with that id is replaced by `change(guild)`. */
export function mapGuild(
  guilds: GuildRecord[],
  guildId: string,
  change: (guild: GuildRecord) => GuildRecord,
): GuildRecord[] {
  return guilds.map((guild) => (guild.id === guildId ? change(guild) : guild));
}

export function mapCategories(
  guild: GuildRecord,
  change: (category: CategoryRecord) => CategoryRecord,
): GuildRecord {
  return { ...guild, categories: (guild.categories ?? []).map(change) };
}

export function mapMembers(guild: GuildRecord, change: (member: MemberRecord) => MemberRecord): GuildRecord {
  return { ...guild, members: (guild.members ?? []).map(change) };
}

export function channelsInOrder(guild: GuildRecord): ChannelRecord[] {
  return (guild.categories ?? []).flatMap((category) => category.channels ?? []);
}

export function firstChannel(guild: GuildRecord): ChannelRecord | undefined {
  return channelsInOrder(guild)[0];
}

export function firstTextChannel(guild: GuildRecord): ChannelRecord | undefined {
  return channelsInOrder(guild).find((channel) => channel.type === "text");
}

export function guildHasChannel(guild: GuildRecord, channelId: string): boolean {
  return channelsInOrder(guild).some((channel) => channel.id === channelId);
}
