// The endpoint table: every REST request of the client, grouped by area. Path parameters
// go in unchanged unless a function says otherwise (search text and invite codes are
// URI-component encoded). Functions that nothing calls yet are kept so the table stays whole.
import { apiRequest } from "./client";

type Json = Record<string, unknown>;

/** Serialises the fields, leaving out the ones that are absent (undefined or null). */
function body(fields: Json): string {
  const present = Object.entries(fields).filter(([, value]) => value !== undefined && value !== null);
  return JSON.stringify(Object.fromEntries(present));
}

const get = <T = any>(path: string) => apiRequest<T>(path);
const post = <T = any>(path: string, payload?: unknown) =>
  apiRequest<T>(path, { method: "POST", body: payload === undefined ? undefined : JSON.stringify(payload) });
const postFields = <T = any>(path: string, fields: Json) => apiRequest<T>(path, { method: "POST", body: body(fields) });
const put = <T = any>(path: string, payload?: unknown) =>
  apiRequest<T>(path, { method: "PUT", body: payload === undefined ? undefined : JSON.stringify(payload) });
const del = <T = any>(path: string) => apiRequest<T>(path, { method: "DELETE" });

/** The user as the sign-in, registration and refresh replies carry it. */
export interface AuthReplyUser {
  id: string;
  username: string;
  tag: string;
  avatar: string | null;
  banner?: string | null;
  aboutMe?: string;
  customStatus?: string;
  email: string;
  isPlatformAdmin: boolean;
  fivemIdentifiers?: unknown;
}

export interface SignInReply {
  token: string;
  refreshToken: string;
  user: AuthReplyUser;
}

export type LoginReply = SignInReply | { totpRequired: true; userId: string };

export interface RegisterReply {
  userId: string;
  qrCodeUrl: string;
  totpSecret: string;
}

export interface RefreshReply {
  token: string;
  refreshToken?: string;
  user: AuthReplyUser;
}

export interface MessageReply {
  message: string;
}

const auth = {
  register: (email: string, username: string, password: string) =>
    postFields<RegisterReply>("/auth/register", { email, username, password }),
  verifyTotpSetup: (userId: string, code: string) =>
    postFields<SignInReply>("/auth/verify-totp-setup", { userId, code }),
  skipTotpSetup: (userId: string) => postFields<SignInReply>("/auth/skip-totp-setup", { userId }),
  login: (loginIdentifier: string, password: string, code?: string) =>
    postFields<LoginReply>("/auth/login", { loginIdentifier, password, code: code || undefined }),
  forgotPassword: (email: string) => postFields<MessageReply>("/auth/forgot-password", { email }),
  resetPassword: (email: string, code: string, newPassword: string) =>
    postFields<MessageReply>("/auth/reset-password", { email, code, newPassword }),
  refresh: (refreshToken: string) => postFields<RefreshReply>("/auth/refresh", { refreshToken }),
  logoutDevice: (sessionId: string) => postFields("/auth/logout", { sessionId }),
  logoutAll: () => post("/auth/logout-all"),
  me: () => get("/auth/me"),
  updateProfile: (changes: Json) => put("/auth/me", changes),
  addConnection: (platform: string, username: string) => postFields("/auth/connections", { platform, username }),
  getConnections: () => get("/auth/connections"),
};

const users = {
  search: (text: string) => get(`/users/search?q=${encodeURIComponent(text)}`),
  friends: () => get("/users/friends"),
  adminListAll: () => get("/users/admin/all"),
  friendRequests: () => get("/users/friends/requests"),
  addFriend: (userId: string) => post<{ message?: string; autoAccepted?: boolean }>(`/users/friends/${userId}`),
  acceptFriend: (requestId: string) => put(`/users/friends/${requestId}/accept`),
  cancelFriendRequest: (requestId: string) => del(`/users/friends/request/${requestId}`),
  removeFriend: (userId: string) => del(`/users/friends/${userId}`),
};

const guilds = {
  list: () => get("/guilds"),
  adminListAll: () => get("/guilds/admin/all"),
  create: (name: string, icon?: string | null, isNetworkCentral?: boolean, networkId?: string | null) =>
    postFields("/guilds", { name, icon, isNetworkCentral, networkId }),
  get: (guildId: string) => get(`/guilds/${guildId}`),
  update: (guildId: string, changes: Json) => put(`/guilds/${guildId}`, changes),
  transferOwnership: (guildId: string, newOwnerId: string) =>
    postFields(`/guilds/${guildId}/transfer-ownership`, { newOwnerId }),
  updateNetworkConfig: (guildId: string, config: Json) => put(`/guilds/${guildId}/network-config`, config),
  delete: (guildId: string) => del(`/guilds/${guildId}`),
  getAuditLogs: (guildId: string) => get(`/guilds/${guildId}/audit-logs`),
  createEmoji: (guildId: string, name: string, imageUrl: string) =>
    postFields(`/guilds/${guildId}/emojis`, { name, imageUrl }),
  deleteEmoji: (guildId: string, emojiId: string) => del(`/guilds/${guildId}/emojis/${emojiId}`),
  createCategory: (guildId: string, name: string) => postFields(`/guilds/${guildId}/categories`, { name }),
  createChannel: (guildId: string, channel: Json) => post(`/guilds/${guildId}/channels`, channel),
  updateChannel: (guildId: string, channelId: string, changes: Json) =>
    put(`/guilds/${guildId}/channels/${channelId}`, changes),
  deleteChannel: (guildId: string, channelId: string) => del(`/guilds/${guildId}/channels/${channelId}`),
  updateCategory: (guildId: string, categoryId: string, changes: Json) =>
    put(`/guilds/${guildId}/categories/${categoryId}`, changes),
  deleteCategory: (guildId: string, categoryId: string) => del(`/guilds/${guildId}/categories/${categoryId}`),
  saveChannelOverrides: (guildId: string, channelId: string, overrides: unknown) =>
    post(`/guilds/${guildId}/channels/${channelId}/overrides`, overrides),
  createInvite: (guildId: string, options: Json) => post(`/guilds/${guildId}/invites`, options),
  getInvites: (guildId: string) => get(`/guilds/${guildId}/invites`),
  deleteInvite: (guildId: string, inviteId: string) => del(`/guilds/${guildId}/invites/${inviteId}`),
  createRole: (guildId: string, role: Json) => post(`/guilds/${guildId}/roles`, role),
  updateRole: (guildId: string, roleId: string, role: Json) => put(`/guilds/${guildId}/roles/${roleId}`, role),
  deleteRole: (guildId: string, roleId: string) => del(`/guilds/${guildId}/roles/${roleId}`),
  assignRoleToMember: (guildId: string, memberId: string, roleId: string) =>
    post(`/guilds/${guildId}/members/${memberId}/roles/${roleId}`),
  removeRoleFromMember: (guildId: string, memberId: string, roleId: string) =>
    del(`/guilds/${guildId}/members/${memberId}/roles/${roleId}`),
  setVanity: (guildId: string, vanityCode: string) =>
    post<MessageReply>(`/guilds/${guildId}/vanity`, { vanityCode }),
  getVanity: (guildId: string) => get(`/guilds/${guildId}/vanity`),
};

const invites = {
  resolve: (code: string) => get(`/guilds/invites/resolve/${encodeURIComponent(code)}`),
  join: (code: string) => post(`/guilds/invites/join/${encodeURIComponent(code)}`),
};

const admin = {
  sendBroadcast: (broadcast: { title?: string; message: string; type: string }) =>
    post<{ message?: string; sentCount?: number }>("/users/admin/broadcast", {
      ...(broadcast.title ? { title: broadcast.title } : {}),
      message: broadcast.message,
      type: broadcast.type,
    }),
};

const fivem = {
  get: (guildId: string) => get(`/fivem/${guildId}`),
  save: (guildId: string, config: Json) => post(`/fivem/${guildId}`, config),
  addExport: (guildId: string, entry: Json) => post(`/fivem/${guildId}/exports`, entry),
  deleteExport: (guildId: string, exportId: string) => del(`/fivem/${guildId}/exports/${exportId}`),
  logAction: (guildId: string, entry: Json) => post(`/fivem/${guildId}/action`, entry),
  getButtons: (guildId: string) => get(`/fivem/${guildId}/buttons`),
  saveButtons: (guildId: string, buttons: unknown[]) => post(`/fivem/${guildId}/buttons`, { buttons }),
  triggerButton: (guildId: string, trigger: Json) =>
    post<{ success?: boolean; msg?: string }>(`/fivem/${guildId}/buttons/trigger`, trigger),
  generateToken: (guildId: string) => post<{ token: string }>(`/fivem/${guildId}/generate-token`),
  generateBtcToken: (guildId: string) => post(`/fivem/${guildId}/generate-btc-token`),
};

const applications = {
  list: () => get("/applications"),
  create: (name: string, description: string) => postFields("/applications", { name, description }),
  delete: (applicationId: string) => del(`/applications/${applicationId}`),
  createBot: (applicationId: string, name: string) => postFields(`/applications/${applicationId}/bot`, { name }),
};

const bots = {
  getPreview: (clientId: string) =>
    get<{ botName?: string; botAvatar?: string | null; applicationName?: string }>(`/applications/bot/${clientId}`),
  authorize: (clientId: string, guildId: string, permissions?: string) =>
    post("/applications/oauth2/authorize", { clientId, guildId, permissions: permissions || "0" }),
  guildList: (guildId: string) => get(`/applications/guilds/${guildId}/bots`),
  guildDelete: (guildId: string, botId: string) => del(`/applications/guilds/${guildId}/bots/${botId}`),
};

const webhooks = {
  list: (guildId: string) => get(`/webhooks/guilds/${guildId}`),
  create: (guildId: string, webhook: Json) => post(`/webhooks/guilds/${guildId}`, webhook),
  delete: (webhookId: string) => del(`/webhooks/${webhookId}`),
};

const builtinBots = {
  get: (guildId: string) => get(`/builtin-bots/${guildId}`),
  save: (guildId: string, config: Json) => post(`/builtin-bots/${guildId}`, config),
};

export type UploadPurpose = "attachment" | "avatar" | "banner";

const upload = {
  /** The reply's `url` may be relative: pass it through absoluteFileUrl before storing it. */
  uploadFile: (fileData: string, filename: string, type: UploadPurpose) =>
    post<{ url: string }>("/upload", { fileData, filename, type }),
};

export const api = { auth, users, guilds, invites, admin, fivem, applications, bots, webhooks, builtinBots, upload };
