// The data load after sign-in, navigation between servers and channels, and settings.
import { api } from "../api";
import { emitGateway } from "../gateway/connection";
import { meUser, normalizeFriendRequests, normalizeFriends, normalizeGuilds } from "./normalize";
import { findGuild, firstChannel, firstTextChannel, guildHasChannel } from "./guildTree";
import type { DataActions, StoreState, ThemeSetting, UserRecord } from "./types";
import type { SliceCreator } from "./slice";

const EMPTY_REQUESTS = { incoming: [], outgoing: [], all: [] };

function mergeMe(current: UserRecord, me: Record<string, any>): UserRecord {
  return {
    ...current,
    id: me.id,
    username: me.username,
    displayName: me.displayName ?? current.displayName ?? null,
    tag: me.tag ?? "!#",
    avatar: me.avatar,
    banner: me.banner ?? null,
    aboutMe: me.aboutMe ?? "",
    customStatus: me.customStatus ?? "",
    status: "online",
    email: me.email,
    isPlatformAdmin: me.isPlatformAdmin,
  };
}

interface LoadedData {
  me: unknown;
  friends: unknown;
  requests: unknown;
  guilds: unknown;
}

/** Steps 3-6 of the data load as one change; throws on a reply it cannot use. */
function applyLoadedData(state: StoreState, loaded: LoadedData): Partial<StoreState> {
  const me = meUser(loaded.me);
  const guilds = normalizeGuilds(loaded.guilds);
  const change: Partial<StoreState> = {
    currentUser: me ? mergeMe(state.currentUser, me) : state.currentUser,
    friends: normalizeFriends(loaded.friends),
    friendRequests: normalizeFriendRequests(loaded.requests),
    guilds,
  };
  // The first server is selected only on a first load; the gateway joins the channel later.
  if (guilds.length > 0 && state.activeGuildId === "") {
    change.activeGuildId = guilds[0].id;
    const channel = firstChannel(guilds[0]);
    if (channel) change.activeChannelId = channel.id;
  }
  return change;
}

function prefersDark(): boolean {
  try {
    return window.matchMedia("(prefers-color-scheme: dark)").matches;
  } catch {
    return true; // No media queries: keep the client's own default, the dark theme.
  }
}

export function applyThemeClass(theme: ThemeSetting | string): void {
  const root = document.documentElement;
  root.classList.remove("light", "dark");
  const name = theme === "system" ? (prefersDark() ? "dark" : "light") : theme;
  try {
    root.classList.add(name);
  } catch (error) {
    console.warn("[Theme] Cannot apply theme", theme, error);
  }
}

export const createDataSlice: SliceCreator<DataActions> = (set, get) => ({
  async initData() {
    // The game-activity poller (started here, once per run, host only) arrives with the game-activity work.
    const [me, friends, requests, guilds] = await Promise.all([
      api.auth.me().catch(() => null),
      api.users.friends().catch(() => []),
      api.users.friendRequests().catch(() => EMPTY_REQUESTS),
      api.guilds.list().catch(() => []),
    ]);
    try {
      set(applyLoadedData(get(), { me, friends, requests, guilds }));
    } catch (error) {
      console.error("[initData Failed]", error);
    }
  },

  setActiveDMUser(userId) {
    set({ activeDMUserId: userId });
  },

  selectGuild(guildId) {
    const guild = findGuild(get().guilds, guildId);
    const channel = guild ? firstTextChannel(guild) : undefined;
    set({
      activeGuildId: guildId,
      activePanelTab: "chat",
      ...(channel ? { activeChannelId: channel.id } : {}),
    });
  },

  selectChannel(channelId) {
    const { guilds, activeGuildId } = get();
    let nextGuildId = activeGuildId;
    if (channelId === "friends" || channelId.startsWith("dm-")) {
      nextGuildId = "";
    } else {
      const active = findGuild(guilds, activeGuildId);
      if (!active || !guildHasChannel(active, channelId)) {
        nextGuildId = guilds.find((guild) => guildHasChannel(guild, channelId))?.id ?? activeGuildId;
      }
    }
    set({ activeChannelId: channelId, activeGuildId: nextGuildId });
    emitGateway("channel:join", { channelId });
  },

  setPanelTab(tab) {
    set({ activePanelTab: tab });
  },

  updateUserSettings(changes) {
    set((state) => ({ userSettings: { ...state.userSettings, ...changes } }));
    if (changes.theme !== undefined) applyThemeClass(changes.theme);
  },
});
