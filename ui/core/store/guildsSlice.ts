// Servers and networks of servers.
import { api } from "../api";
import { errorMessage } from "./errors";
import { findGuild, firstChannel, mapGuild } from "./guildTree";
import { isRecord, normalizeGuild, UnexpectedReplyError } from "./normalize";
import type { GuildRecord, GuildsActions, MemberRecord } from "./types";
import type { SliceCreator } from "./slice";

/** Only these fields of a change travel to the service; the rest stays local. */
function serviceChanges(changes: Partial<GuildRecord>): Record<string, unknown> {
  const picked: Record<string, unknown> = {};
  for (const key of ["name", "icon", "region", "verificationLevel"] as const) {
    if (changes[key] !== undefined) picked[key] = changes[key];
  }
  return picked;
}

/**
 * The icon after a successful update: the service's when it answers one (null included),
 * else the one the change carried. A change that does not touch the icon keeps it.
 */
function iconAfterUpdate(guild: GuildRecord, changes: Partial<GuildRecord>, reply: unknown): string | null {
  if (isRecord(reply) && "icon" in reply) return (reply.icon as string | null) ?? null;
  if ("icon" in changes) return changes.icon ?? null;
  return guild.icon ?? null;
}

export const createGuildsSlice: SliceCreator<GuildsActions> = (set, get) => ({
  async addGuild(name, icon, isNetworkCentral, networkId) {
    try {
      const created = await api.guilds.create(name, icon, isNetworkCentral, networkId);
      const id = isRecord(created) && isRecord(created.server) ? created.server.id : undefined;
      if (id === undefined || id === null) throw new UnexpectedReplyError("created server without an id");
      const record = await api.guilds.get(id);
      const self: MemberRecord = { ...get().currentUser, roles: [] };
      const guild = normalizeGuild(record, { membersWhenAbsent: [self] });
      set((state) => ({
        guilds: [...state.guilds, guild],
        activeGuildId: guild.id,
        activeChannelId: firstChannel(guild)?.id ?? "server-dashboard",
      }));
    } catch (error) {
      console.error("[Add Guild Failed]", error);
      window.alert("Błąd podczas tworzenia serwera: " + errorMessage(error));
    }
  },

  addServerNetwork(name, icon) {
    return get().addGuild(name, icon, true);
  },

  async addServerToNetwork(networkId, name, icon) {
    await get().addGuild(name, icon, false, networkId);
    const { guilds } = get();
    const hub = findGuild(guilds, networkId);
    const member = guilds.find((guild) => guild.name === name && guild.networkId === networkId);
    if (!hub || !member) return;
    const listed = hub.networkServers ?? [];
    if (listed.some((server) => server.id === member.id)) return;
    set((state) => ({
      guilds: mapGuild(state.guilds, networkId, (guild) => ({
        ...guild,
        networkServers: [...(guild.networkServers ?? []), { id: member.id, name: member.name }],
      })),
    }));
  },

  addNetworkRule(guildId, rule) {
    set((state) => ({
      guilds: mapGuild(state.guilds, guildId, (guild) => ({ ...guild, networkRules: [...(guild.networkRules ?? []), rule] })),
    }));
  },

  updateNetworkRules(guildId, rules) {
    set((state) => ({ guilds: mapGuild(state.guilds, guildId, (guild) => ({ ...guild, networkRules: rules })) }));
  },

  setNetworkMainServer(guildId, serverId) {
    set((state) => ({ guilds: mapGuild(state.guilds, guildId, (guild) => ({ ...guild, mainServerId: serverId })) }));
  },

  joinNetworkServer(guildId) {
    const { guilds, currentUser } = get();
    const guild = findGuild(guilds, guildId);
    if (!guild) return;
    const isMember = (guild.members ?? []).some((member) => member.id === currentUser.id);
    const joined: GuildRecord = isMember
      ? guild
      : { ...guild, members: [...(guild.members ?? []), { ...currentUser, roles: [] }] };
    const channel = firstChannel(joined);
    set((state) => ({
      guilds: mapGuild(state.guilds, guildId, () => joined),
      activeGuildId: guildId,
      ...(channel ? { activeChannelId: channel.id } : {}),
    }));
  },

  async updateGuild(guildId, changes) {
    try {
      const reply = await api.guilds.update(guildId, serviceChanges(changes));
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) => ({
          ...guild,
          ...changes,
          icon: iconAfterUpdate(guild, changes, reply),
        })),
      }));
    } catch (error) {
      console.error("[Update Guild Failed]", error);
      window.alert("Błąd podczas aktualizacji ustawień serwera: " + errorMessage(error));
    }
  },

  deleteGuild(guildId) {
    const { guilds, activeGuildId } = get();
    const remaining = guilds.filter((guild) => guild.id !== guildId);
    if (activeGuildId !== guildId) {
      set({ guilds: remaining });
      return;
    }
    if (remaining.length === 0) {
      // Nothing left to show: back to the private area rather than a vanished server.
      set({ guilds: remaining, activeGuildId: "", activeChannelId: "friends" });
      return;
    }
    const next = remaining[0];
    const channel = next.categories?.[0]?.channels?.[0];
    set({ guilds: remaining, activeGuildId: next.id, ...(channel ? { activeChannelId: channel.id } : {}) });
  },
});
