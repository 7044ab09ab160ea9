// Channels and categories of a server.
import { api } from "../api";
import { findGuild, mapCategories, mapGuild } from "./guildTree";
import { clientId } from "./ids";
import { channelType, isRecord, UnexpectedReplyError } from "./normalize";
import type { CategoryRecord, ChannelRecord, ChannelsActions, GuildRecord } from "./types";
import type { SliceCreator } from "./slice";

const DEFAULT_CHANNEL_NAME = "nowy-kanal";
const DEFAULT_CATEGORY_NAME = "NOWA KATEGORIA";
const FALLBACK_CATEGORY_NAME = "OGÓLNE";

/** Channel names are lower case, trimmed, with each run of white space turned into "-". */
export function channelName(name: string | undefined | null): string {
  const cleaned = (name ?? "").toLowerCase().trim().replace(/\s+/g, "-");
  return cleaned || DEFAULT_CHANNEL_NAME;
}

/** Long "cat-" ids are client-made placeholders the service does not know. */
function serviceCategoryId(categoryId: string | null | undefined): string | undefined {
  if (!categoryId) return undefined;
  return categoryId.startsWith("cat-") && categoryId.length > 20 ? undefined : categoryId;
}

interface NewChannel {
  id: string;
  name: string;
  type: ChannelRecord["type"];
  userLimit?: number;
  voiceUsers: string[];
}

/**
 * Puts the channel into the first matching category (by id in order of preference), else the
 * first category, else a new "OGÓLNE" category, unless a channel with its id is there already.
 */
function placeChannel(guild: GuildRecord, preferredIds: Array<string | undefined>, channel: NewChannel): GuildRecord {
  const categories = guild.categories ?? [];
  let target =
    preferredIds.map((id) => categories.find((category) => id !== undefined && category.id === id)).find(Boolean) ??
    categories[0];
  let nextCategories = categories;
  if (!target) {
    target = { id: clientId("cat-"), name: FALLBACK_CATEGORY_NAME, channels: [] };
    nextCategories = [...categories, target];
  }
  const targetId = target.id;
  return {
    ...guild,
    categories: nextCategories.map((category) =>
      category.id !== targetId || (category.channels ?? []).some((existing) => existing.id === channel.id)
        ? category
        : { ...category, channels: [...(category.channels ?? []), { ...channel, categoryId: targetId } as ChannelRecord] },
    ),
  };
}

function move<T>(list: T[], from: number, to: number): T[] {
  const next = [...list];
  const [item] = next.splice(from, 1);
  next.splice(to, 0, item);
  return next;
}

export const createChannelsSlice: SliceCreator<ChannelsActions> = (set, get) => {
  /** Adds the channel to the guild, if it still exists, and selects it. */
  function addAndSelect(guildId: string, preferredIds: Array<string | undefined>, channel: NewChannel) {
    if (!get().guilds.some((guild) => guild.id === guildId)) return;
    set((state) => ({
      guilds: mapGuild(state.guilds, guildId, (guild) => placeChannel(guild, preferredIds, channel)),
      activeGuildId: guildId,
      activeChannelId: channel.id,
    }));
  }

  return {
    async addChannel(guildId, categoryId, name, type, userLimit) {
      const cleanName = channelName(name);
      try {
        const reply = await api.guilds.createChannel(guildId, {
          name: cleanName,
          type: (type || "text").toUpperCase(),
          ...(serviceCategoryId(categoryId) ? { categoryId } : {}),
        });
        const created = isRecord(reply) && isRecord(reply.channel) ? reply.channel : reply;
        if (!isRecord(created) || created.id === undefined || created.id === null) {
          throw new UnexpectedReplyError("created channel without an id");
        }
        addAndSelect(guildId, [created.categoryId, categoryId ?? undefined], {
          id: String(created.id),
          name: String(created.name ?? cleanName),
          type: channelType(created.type),
          userLimit,
          voiceUsers: [],
        });
      } catch (error) {
        // The channel still appears, but only in this client.
        console.error("[API Channel Creation Failed, using local fallback]", error);
        addAndSelect(guildId, [categoryId ?? undefined], {
          id: clientId("c-"),
          name: cleanName,
          type: channelType(type || "text"),
          userLimit,
          voiceUsers: [],
        });
      }
    },

    async deleteChannel(guildId, categoryId, channelId) {
      try {
        await api.guilds.deleteChannel(guildId, channelId);
      } catch (error) {
        console.error("[API Channel Deletion Failed]", error);
      }
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) =>
          mapCategories(guild, (category) =>
            category.id === categoryId
              ? { ...category, channels: (category.channels ?? []).filter((channel) => channel.id !== channelId) }
              : category,
          ),
        ),
      }));
    },

    async addCategory(guildId, name) {
      const requested = name || DEFAULT_CATEGORY_NAME;
      let category: CategoryRecord;
      try {
        const reply = await api.guilds.createCategory(guildId, requested);
        if (!isRecord(reply) || reply.id === undefined || reply.id === null) {
          throw new UnexpectedReplyError("created category without an id");
        }
        category = { id: reply.id, name: reply.name, channels: [] };
      } catch (error) {
        console.error("[API Category Creation Failed, using local fallback]", error);
        category = { id: clientId("cat-"), name: requested.toUpperCase(), channels: [] };
      }
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) =>
          (guild.categories ?? []).some((existing) => existing.id === category.id)
            ? guild
            : { ...guild, categories: [...(guild.categories ?? []), category] },
        ),
      }));
    },

    async deleteCategory(guildId, categoryId) {
      try {
        await api.guilds.deleteCategory(guildId, categoryId);
      } catch (error) {
        console.error("[API Category Deletion Failed]", error);
      }
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) => ({
          ...guild,
          categories: (guild.categories ?? []).filter((category) => category.id !== categoryId),
        })),
      }));
    },

    reorderCategories(guildId, fromIndex, toIndex) {
      const categories = findGuild(get().guilds, guildId)?.categories ?? [];
      const inRange = (index: number) => Number.isInteger(index) && index >= 0 && index < categories.length;
      if (!inRange(fromIndex) || !inRange(toIndex)) return;
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) => ({ ...guild, categories: move(categories, fromIndex, toIndex) })),
      }));
    },

    reorderChannel(guildId, channelId, fromCategoryId, toCategoryId, toIndex) {
      const categories = findGuild(get().guilds, guildId)?.categories ?? [];
      const source = categories.find((category) => category.id === fromCategoryId);
      const target = categories.find((category) => category.id === toCategoryId);
      const channel = source?.channels?.find((candidate) => candidate.id === channelId);
      if (!source || !target || !channel) return;
      const moved = { ...channel, categoryId: toCategoryId };
      set((state) => ({
        guilds: mapGuild(state.guilds, guildId, (guild) =>
          mapCategories(guild, (category) => {
            let channels = category.channels ?? [];
            if (category.id === fromCategoryId) channels = channels.filter((candidate) => candidate.id !== channelId);
            if (category.id === toCategoryId) {
              const at = Math.min(Math.max(Math.trunc(toIndex) || 0, 0), channels.length);
              channels = [...channels.slice(0, at), moved, ...channels.slice(at)];
            }
            return channels === category.channels ? category : { ...category, channels };
          }),
        ),
      }));
    },
  };
};
