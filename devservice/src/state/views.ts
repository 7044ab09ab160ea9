import type { ServiceState } from "./store.js";
import type { Category, Channel, Friendship, Guild, Member, Message, Role, UserRecord } from "./types.js";

// Reply shapes. Secrets (password hash, TOTP secrets) never leave through here, and other
// people's e-mail addresses only reach their friends and platform administrators.

export function publicUser(user: UserRecord) {
  return {
    id: user.id,
    username: user.username,
    displayName: user.displayName,
    tag: user.tag,
    avatar: user.avatar,
    banner: user.banner,
    aboutMe: user.aboutMe,
    customStatus: user.customStatus,
    // "invisible" is how the user hides; others see them as offline.
    status: user.status === "invisible" ? "offline" : user.status,
    isPlatformAdmin: user.isPlatformAdmin,
    activity: user.activity,
    pronouns: user.pronouns,
    accentColor: user.accentColor,
    avatarDecoration: user.avatarDecoration,
    joinedAt: user.createdAt,
    ...(user.isBot ? { isBot: true } : {}),
  };
}

export function selfUser(user: UserRecord) {
  return {
    ...publicUser(user),
    status: user.status,
    email: user.email,
    connections: user.connections,
    fivemIdentifiers: user.fivemIdentifiers,
    totpEnabled: user.totpSecret !== null,
  };
}

export function friendUser(user: UserRecord) {
  return { ...publicUser(user), email: user.email };
}

export function adminUser(user: UserRecord) {
  return { ...publicUser(user), email: user.email, createdAt: user.createdAt };
}

function requestEntry(state: ServiceState, f: Friendship, otherId: string, direction: "incoming" | "outgoing") {
  const other = state.users.get(otherId);
  const user = other ? publicUser(other) : null;
  const me = state.users.get(direction === "incoming" ? f.addresseeId : f.requesterId);
  return {
    id: f.id,
    friendshipId: f.id,
    type: direction,
    user,
    // from/to name the two ends of the request as it was sent.
    from: direction === "incoming" ? user : me ? publicUser(me) : null,
    to: direction === "outgoing" ? user : me ? publicUser(me) : null,
    status: f.status,
    createdAt: f.createdAt,
    timestamp: f.createdAt,
  };
}

export function friendRequestsView(state: ServiceState, userId: string) {
  const { incoming, outgoing } = state.pendingRequestsOf(userId);
  const incomingView = incoming.map((f) => requestEntry(state, f, f.requesterId, "incoming"));
  const outgoingView = outgoing.map((f) => requestEntry(state, f, f.addresseeId, "outgoing"));
  return { incoming: incomingView, outgoing: outgoingView, all: [...incomingView, ...outgoingView] };
}

export function roleView(role: Role) {
  return { ...role };
}

export function channelView(channel: Channel) {
  const { overrides: _overrides, ...rest } = channel;
  return rest;
}

export function categoryView(category: Category) {
  return { id: category.id, name: category.name, position: category.position, channels: category.channels.map(channelView) };
}

function memberView(state: ServiceState, guild: Guild, member: Member) {
  const user = state.users.get(member.userId);
  return {
    id: `${guild.id}:${member.userId}`,
    userId: member.userId,
    serverId: guild.id,
    nickname: member.nickname,
    joinedAt: member.joinedAt,
    user: user ? { ...publicUser(user), joinedAt: member.joinedAt } : null,
    memberRoles: guild.roles.filter((r) => member.roleIds.includes(r.id)).map((role) => ({ role: roleView(role) })),
  };
}

export function guildView(state: ServiceState, guild: Guild) {
  return {
    ...guild.extras,
    id: guild.id,
    name: guild.name,
    icon: guild.icon,
    banner: guild.banner,
    ownerId: guild.ownerId,
    region: guild.region,
    verificationLevel: guild.verificationLevel,
    boostLevel: guild.boostLevel,
    boostCount: guild.boostCount,
    isNetworkCentral: guild.isNetworkCentral,
    isNetworkMain: guild.isNetworkMain,
    networkId: guild.networkId,
    networkServers: guild.isNetworkCentral ? state.networkServersOf(guild) : [],
    vanityCode: guild.vanityCode,
    description: guild.description,
    createdAt: guild.createdAt,
    roles: guild.roles.map(roleView),
    members: guild.members.filter((m) => state.users.has(m.userId)).map((m) => memberView(state, guild, m)),
    categories: guild.categories.map(categoryView),
    emojis: guild.emojis,
  };
}

export function messageView(state: ServiceState, message: Message) {
  const author = state.users.get(message.authorId);
  const parent = message.parentId
    ? state.messages.get(message.channelId)?.find((m) => m.id === message.parentId)
    : undefined;
  const parentAuthor = parent ? state.users.get(parent.authorId) : undefined;
  return {
    id: message.id,
    channelId: message.channelId,
    userId: message.authorId,
    author: author ? publicUser(author) : null,
    content: message.content,
    createdAt: message.createdAt,
    attachments: message.attachments,
    reactions: message.reactions,
    embeds: message.embeds,
    parentId: message.parentId,
    parent: parent
      ? { id: parent.id, content: parent.content, author: parentAuthor ? publicUser(parentAuthor) : null }
      : null,
  };
}
