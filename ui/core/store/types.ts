// Records and state of the client store. Records arrive from the service and may carry
// more fields than named here; the named ones are those the client reads or writes.

export type UserStatus = "online" | "idle" | "dnd" | "invisible" | "offline";

export interface ActivityRecord {
  name: string;
  details?: string;
  startedAt?: number | string;
  [key: string]: unknown;
}

export interface ConnectionRecord {
  platform: string;
  username: string;
  url?: string;
  [key: string]: unknown;
}

/** One shape for the signed-in user, friends, members (with `roles`) and platform users. */
export interface UserRecord {
  id?: string;
  username?: string;
  displayName?: string | null;
  tag?: string;
  avatar?: string | null;
  banner?: string | null;
  aboutMe?: string;
  customStatus?: string;
  status?: UserStatus | string;
  email?: string;
  isPlatformAdmin?: boolean;
  isFriend?: boolean;
  joinedAt?: string;
  activity?: ActivityRecord | null;
  pronouns?: string;
  accentColor?: string;
  avatarDecoration?: string | null;
  connections?: ConnectionRecord[];
  fivemIdentifiers?: unknown;
  roles?: string[];
  isBot?: boolean;
  [key: string]: unknown;
}

export interface MemberRecord extends UserRecord {
  roles: string[];
}

export interface FriendRequestRecord {
  id: string;
  friendshipId?: string;
  type: "incoming" | "outgoing" | string;
  user?: UserRecord;
  from?: UserRecord;
  timestamp?: string;
  [key: string]: unknown;
}

export type ChannelType = "text" | "voice";

export interface ChannelRecord {
  id: string;
  name: string;
  type: ChannelType;
  categoryId?: string;
  voiceUsers: string[];
  userLimit?: number;
  topic?: string;
  [key: string]: unknown;
}

export interface CategoryRecord {
  id: string;
  name: string;
  channels: ChannelRecord[];
  [key: string]: unknown;
}

export interface RoleRecord {
  id: string;
  name: string;
  color?: string;
  permissions?: unknown;
  hoist?: boolean;
  mentionable?: boolean;
  serverId?: string;
  [key: string]: unknown;
}

export interface NetworkServerRef {
  id: string;
  name: string;
}

export interface FiveMLogEntry {
  action?: string;
  target?: string;
  reason?: string;
  type?: string;
  actionType?: string;
  [key: string]: unknown;
}

export interface FiveMConfig {
  ip?: string;
  port?: number | string;
  token?: string;
  btcToken?: string;
  serverName?: string;
  maxPlayers?: number | string;
  exports?: Array<{ id?: string; name?: string; description?: string; endpoint?: string; method?: string }>;
  logs?: FiveMLogEntry[];
  [key: string]: unknown;
}

export interface GuildRecord {
  id: string;
  name: string;
  icon: string | null;
  banner: string | null;
  ownerId?: string;
  region: string;
  verificationLevel: string;
  boostLevel: number;
  boostCount: number;
  roles: RoleRecord[];
  members: MemberRecord[];
  categories: CategoryRecord[];
  isNetworkCentral?: boolean;
  isNetworkMain?: boolean;
  networkId?: string;
  networkServers: NetworkServerRef[];
  networkRules?: unknown[];
  mainServerId?: string;
  fivem?: FiveMConfig;
  [key: string]: unknown;
}

export interface AttachmentRecord {
  name: string;
  url: string;
  type: "image" | "video" | "file";
  size: number;
}

export interface ReactionRecord {
  emoji: string;
  users: string[];
}

export interface MessageRecord {
  id: string;
  channelId: string;
  author: UserRecord;
  content: string;
  timestamp: string;
  createdAt: string;
  attachments: AttachmentRecord[];
  reactions: ReactionRecord[];
  embeds?: unknown[];
  parentId: string | null;
  parent: { id: string; content: string; author: UserRecord } | null;
}

export interface BanEntry {
  userId: string;
  username: string;
  tag: string;
  avatar: null;
  reason: string;
  bannedBy?: string;
  date: string;
}

export interface AuditEntry {
  id: string;
  timestamp: string;
  userId?: string;
  username?: string;
  action: string;
  target: string;
  reason?: string;
}

export interface BotEntry {
  id: string;
  name: string;
  avatar: string | null;
  token: string;
  permissions: string[];
}

export interface WebhookEntry {
  id: string;
  name: string;
  avatar: string | null;
  channelId: string;
  url: string;
  [key: string]: unknown;
}

export interface PlatformStats {
  users: number;
  guilds: number;
  messagesPerSecond: number;
  cpu: number;
  ram: number;
  disk: number;
}

export type ThemeSetting = "dark" | "light" | "system";

export interface UserSettings {
  theme: ThemeSetting;
  zoom: number;
  fontScale: string;
  muteSounds: boolean;
  pushToTalkKey: string;
  inputDeviceId: string;
  outputDeviceId: string;
  inputVolume: number;
  outputVolume: number;
  inputMode: string;
  voiceSensitivity: number;
  pttKey: string;
  echoCancellation: boolean;
  autoGainControl: boolean;
  noiseSuppression: string;
  streamerMode: boolean;
  developerMode: boolean;
  isFiveMServerOwner: boolean;
  dismissedNetworkInvites: string[];
}

/** The data fields of the store, in their documented order. */
export interface StoreData {
  currentUser: UserRecord;
  isAuthenticated: boolean;
  authToken: string | null;
  friends: UserRecord[];
  friendRequests: FriendRequestRecord[];
  activeDMUserId: string | null;
  guilds: GuildRecord[];
  activeGuildId: string;
  activeChannelId: string;
  activePanelTab: string;
  messages: Record<string, MessageRecord[]>;
  activeVoiceChannelId: string | null;
  speakingUsers: Record<string, boolean>;
  isMuted: boolean;
  isDeafened: boolean;
  userSettings: UserSettings;
  adminGuilds: GuildRecord[];
  adminUsers: UserRecord[];
  bans: BanEntry[];
  auditLogs: AuditEntry[];
  bots: BotEntry[];
  webhooks: WebhookEntry[];
  platformStats: PlatformStats;
  maxFileSizeLimit: number;
  registrationEnabled: boolean;
}

/** The part of the state that survives restarts. */
export type PersistedState = Pick<StoreData, "currentUser" | "isAuthenticated" | "authToken" | "userSettings">;

export interface SessionActions {
  setAuth(user: UserRecord, token: string, refreshToken?: string | null): void;
  checkSession(): Promise<boolean>;
  logout(): void;
  setCurrentUser(user: UserRecord): void;
}

export interface DataActions {
  initData(): Promise<void>;
  setActiveDMUser(userId: string | null): void;
  selectGuild(guildId: string): void;
  selectChannel(channelId: string): void;
  setPanelTab(tab: string): void;
  updateUserSettings(changes: Partial<UserSettings>): void;
}

export interface AddFriendResult {
  success: boolean;
  message?: string;
  autoAccepted?: boolean;
}

export interface FriendsActions {
  fetchFriends(): Promise<void>;
  fetchFriendRequests(): Promise<void>;
  addFriend(userId: string): Promise<AddFriendResult>;
  acceptFriendRequest(requestId: string): Promise<void>;
  declineFriendRequest(requestId: string): Promise<void>;
  removeFriend(userId: string): Promise<void>;
}

export interface ProfileActions {
  updateUser(changes: Partial<UserRecord>): Promise<void>;
}

export interface GuildsActions {
  addGuild(name: string, icon?: string | null, isNetworkCentral?: boolean, networkId?: string | null): Promise<void>;
  addServerNetwork(name: string, icon?: string | null): Promise<void>;
  addServerToNetwork(networkId: string, name: string, icon?: string | null): Promise<void>;
  addNetworkRule(guildId: string, rule: unknown): void;
  updateNetworkRules(guildId: string, rules: unknown[]): void;
  setNetworkMainServer(guildId: string, serverId: string): void;
  joinNetworkServer(guildId: string): void;
  updateGuild(guildId: string, changes: Partial<GuildRecord>): Promise<void>;
  deleteGuild(guildId: string): void;
}

export interface FiveMActions {
  updateFiveMConfig(guildId: string, config: FiveMConfig): Promise<void>;
  addFiveMLog(guildId: string, entry: FiveMLogEntry): Promise<void>;
}

export interface ChannelsActions {
  addChannel(guildId: string, categoryId: string | null | undefined, name: string, type?: string, userLimit?: number): Promise<void>;
  deleteChannel(guildId: string, categoryId: string, channelId: string): Promise<void>;
  addCategory(guildId: string, name?: string): Promise<void>;
  deleteCategory(guildId: string, categoryId: string): Promise<void>;
  reorderCategories(guildId: string, fromIndex: number, toIndex: number): void;
  reorderChannel(guildId: string, channelId: string, fromCategoryId: string, toCategoryId: string, toIndex: number): void;
}

export interface MembersActions {
  updateRoles(guildId: string, roles: RoleRecord[]): void;
  updateRoleDetails(guildId: string, roleId: string, changes: Partial<RoleRecord>): void;
  deleteRole(guildId: string, roleId: string): void;
  addRole(guildId: string, role: RoleRecord): void;
  updateMemberNickname(guildId: string, memberId: string, nickname: string): void;
  assignRoleToMember(guildId: string, memberId: string, roleId: string): void;
  removeRoleFromMember(guildId: string, memberId: string, roleId: string): void;
  kickMember(guildId: string, memberId: string): void;
}

export interface VoiceActions {
  setVoiceChannel(channelId: string | null): void;
  toggleMute(): void;
  toggleDeafen(): void;
  setSpeaking(userId: string, isSpeaking: boolean): void;
  updateVoiceChannelUsers(channelId: string, userIds: string[]): void;
}

export interface ModerationActions {
  banUser(userId: string, username: string, tag: string, reason: string): void;
  unbanUser(userId: string): void;
  addAuditLog(action: string, target: string, reason?: string): void;
  addBot(name: string, avatar?: string | null): void;
  addWebhook(channelId: string, name: string, avatar?: string | null): void;
  updateWebhook(webhookId: string, changes: Partial<WebhookEntry>): void;
  deleteWebhook(webhookId: string): void;
  deleteBot(botId: string): void;
  updatePlatformSettings(maxFileSizeLimit: number, registrationEnabled: boolean): void;
  fetchAdminData(): Promise<void>;
}

export type StoreActions = SessionActions &
  DataActions &
  FriendsActions &
  ProfileActions &
  GuildsActions &
  FiveMActions &
  ChannelsActions &
  MembersActions &
  VoiceActions &
  ModerationActions;

export type StoreState = StoreData & StoreActions;
