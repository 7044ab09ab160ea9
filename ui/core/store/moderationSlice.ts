// Moderation entries, locally created bots and webhooks, and the platform admin data.
import { api } from "../api";
import { settings } from "../config";
import { clientId, randomSuffix } from "./ids";
import { expectList, normalizeAdminUser, normalizeGuilds } from "./normalize";
import type { AuditEntry, ModerationActions, StoreState } from "./types";
import type { SliceCreator } from "./slice";

function auditEntry(state: StoreState, action: string, target: string, reason?: string): AuditEntry {
  return {
    id: clientId("al-"),
    timestamp: new Date().toISOString(),
    userId: state.currentUser.id,
    username: state.currentUser.username,
    action,
    target,
    ...(reason === undefined ? {} : { reason }),
  };
}

/** Today's UTC date as YYYY-MM-DD. */
const utcDate = () => new Date().toISOString().slice(0, 10);

export const createModerationSlice: SliceCreator<ModerationActions> = (set, get) => ({
  banUser(userId, username, tag, reason) {
    set((state) => ({
      adminUsers: state.adminUsers.filter((user) => user.id !== userId),
      guilds: state.guilds.map((guild) => ({
        ...guild,
        members: (guild.members ?? []).filter((member) => member.id !== userId),
      })),
      bans: [
        ...state.bans,
        { userId, username, tag, avatar: null, reason, bannedBy: state.currentUser.username, date: utcDate() },
      ],
      auditLogs: [auditEntry(state, "Zbanowano użytkownika", `${username}#${tag}`, reason), ...state.auditLogs],
    }));
  },

  unbanUser(userId) {
    const ban = get().bans.find((entry) => entry.userId === userId);
    if (!ban) return;
    set((state) => ({
      bans: state.bans.filter((entry) => entry.userId !== userId),
      auditLogs: [auditEntry(state, "Odbanowano użytkownika", `${ban.username}#${ban.tag}`), ...state.auditLogs],
    }));
  },

  addAuditLog(action, target, reason) {
    set((state) => ({ auditLogs: [auditEntry(state, action, target, reason), ...state.auditLogs] }));
  },

  addBot(name, avatar) {
    set((state) => ({
      bots: [
        ...state.bots,
        { id: clientId("b-"), name, avatar: avatar ?? null, token: `Bot.${randomSuffix(24)}`, permissions: ["Connect"] },
      ],
    }));
  },

  deleteBot(botId) {
    set((state) => ({ bots: state.bots.filter((bot) => bot.id !== botId) }));
  },

  addWebhook(channelId, name, avatar) {
    const id = clientId("wh-");
    const url = `${settings.publicWebUrl}/api/webhooks/${id}/token-${randomSuffix(10)}`;
    set((state) => ({ webhooks: [...state.webhooks, { id, name, avatar: avatar ?? null, channelId, url }] }));
  },

  updateWebhook(webhookId, changes) {
    set((state) => ({
      webhooks: state.webhooks.map((webhook) => (webhook.id === webhookId ? { ...webhook, ...changes } : webhook)),
    }));
  },

  deleteWebhook(webhookId) {
    set((state) => ({ webhooks: state.webhooks.filter((webhook) => webhook.id !== webhookId) }));
  },

  updatePlatformSettings(maxFileSizeLimit, registrationEnabled) {
    set({ maxFileSizeLimit, registrationEnabled });
  },

  async fetchAdminData() {
    try {
      const [users, guilds] = await Promise.all([api.users.adminListAll(), api.guilds.adminListAll()]);
      const adminUsers = expectList(users, "admin users").map(normalizeAdminUser);
      const adminGuilds = normalizeGuilds(expectList(guilds, "admin guilds"), { rawCategories: true });
      set({ adminUsers, adminGuilds });
    } catch (error) {
      console.error("[Admin Fetch Failed]", error);
    }
  },
});
