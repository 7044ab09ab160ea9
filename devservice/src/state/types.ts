// Records as this service keeps them. Replies are built from them by views.ts.

export type UserStatus = "online" | "idle" | "dnd" | "invisible" | "offline";

export interface Connection {
  platform: string;
  username: string;
  url: string;
}

export interface Activity {
  name: string;
  details?: string;
  startedAt?: string | number;
}

export interface UserRecord {
  id: string;
  username: string;
  displayName: string | null;
  tag: string;
  email: string;
  passwordHash: string;
  avatar: string | null;
  banner: string | null;
  aboutMe: string;
  customStatus: string;
  status: UserStatus;
  isPlatformAdmin: boolean;
  /** Active two-factor secret (base32), null when the account signs in with the password alone. */
  totpSecret: string | null;
  /** Secret offered at registration until the user confirms or skips it. */
  pendingTotp: { secret: string; expiresAt: number; attempts: number } | null;
  createdAt: string;
  pronouns: string;
  accentColor: string | null;
  avatarDecoration: string | null;
  connections: Connection[];
  fivemIdentifiers: Record<string, string> | null;
  activity: Activity | null;
  isBot?: boolean;
}

export interface Friendship {
  id: string;
  requesterId: string;
  addresseeId: string;
  status: "pending" | "accepted";
  createdAt: string;
}

export interface Role {
  id: string;
  serverId: string;
  name: string;
  color: string;
  /** Comma-separated permission keys, e.g. "SEND_MESSAGES,CONNECT,SPEAK". */
  permissions: string;
  hoist: boolean;
  mentionable: boolean;
  position: number;
}

export interface Member {
  userId: string;
  roleIds: string[];
  joinedAt: string;
  nickname: string | null;
}

export interface Channel {
  id: string;
  name: string;
  /** Kept in whatever casing it was created with ("TEXT", "voice", ...): clients normalise it. */
  type: string;
  categoryId: string;
  topic: string;
  position: number;
  userLimit: number | null;
  overrides: unknown;
}

export interface Category {
  id: string;
  name: string;
  position: number;
  channels: Channel[];
}

export interface AuditEntry {
  id: string;
  timestamp: string;
  userId: string;
  username: string;
  action: string;
  target: string;
  reason?: string;
}

export interface Invite {
  id: string;
  code: string;
  createdBy: string;
  createdAt: string;
  expiresAt: string | null;
  maxUses: number | null;
  uses: number;
}

export interface Emoji {
  id: string;
  name: string;
  imageUrl: string;
}

export interface FiveMExport {
  id: string;
  name: string;
  description: string;
  endpoint: string;
  method: string;
}

export interface FiveMButton {
  id: string;
  label: string;
  actionType: string;
  exportName: string;
  args: unknown;
}

export interface FiveMLink {
  ip: string;
  port: number;
  token: string;
  btcToken: string;
  serverName: string;
  maxPlayers: number;
  exports: FiveMExport[];
  buttons: FiveMButton[];
  logs: Array<Record<string, unknown>>;
  /** Button triggers waiting for the game server's bridge to collect them. */
  pendingActions: Array<Record<string, unknown>>;
}

export interface Guild {
  id: string;
  name: string;
  icon: string | null;
  banner: string | null;
  ownerId: string;
  region: string;
  verificationLevel: string;
  boostLevel: number;
  boostCount: number;
  isNetworkCentral: boolean;
  isNetworkMain: boolean;
  networkId: string | null;
  networkConfig: Record<string, unknown>;
  vanityCode: string | null;
  description: string;
  createdAt: string;
  roles: Role[];
  members: Member[];
  categories: Category[];
  emojis: Emoji[];
  invites: Invite[];
  auditLogs: AuditEntry[];
  botIds: string[];
  fivem: FiveMLink | null;
  /** Join-card and other display fields the settings screen saves; kept as given. */
  extras: Record<string, unknown>;
}

export interface Attachment {
  name: string;
  url: string;
  type: string;
  size: number;
}

export interface Message {
  id: string;
  channelId: string;
  authorId: string;
  content: string;
  createdAt: string;
  attachments: Attachment[];
  reactions: Array<{ emoji: string; users: string[] }>;
  embeds: unknown[];
  parentId: string | null;
}

export interface Application {
  id: string;
  ownerId: string;
  name: string;
  description: string;
  clientId: string;
  /** The bot's user id (bots are users with isBot). */
  botUserId: string | null;
}

export interface Release {
  id: string;
  channel: string;
  version: string;
  downloadUrl: string;
  sha256: string;
  signature: string;
  releaseNotes: string[];
  mandatory: boolean;
  publishedAt: string;
}

export interface StoredFile {
  id: string;
  filename: string;
  mimeType: string;
  data: Buffer;
  ownerId: string;
  kind: string;
}

export interface Broadcast {
  id: string;
  title: string | null;
  message: string;
  type: string;
  sentBy: string;
  sentAt: string;
  recipients: number;
}
