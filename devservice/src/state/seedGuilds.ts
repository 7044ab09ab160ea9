import { SEED_TIME } from "./seedData.js";
import type { Category, Channel, Guild, Member, Message, Role } from "./types.js";

const EVERYONE_PERMISSIONS =
  "VIEW_CHANNEL,SEND_MESSAGES,READ_MESSAGE_HISTORY,ADD_REACTIONS,ATTACH_FILES,EMBED_LINKS,CREATE_INSTANT_INVITE,CHANGE_NICKNAME,CONNECT,SPEAK,STREAM,USE_VAD";

function role(serverId: string, id: string, name: string, color: string, permissions: string, position: number, hoist = false): Role {
  return { id, serverId, name, color, permissions, hoist, mentionable: hoist, position };
}

// Channel types deliberately mix the service's upper case with lower and mixed case: clients must normalise.
function channel(categoryId: string, id: string, name: string, type: string, position: number, extra: Partial<Channel> = {}): Channel {
  return { id, name, type, categoryId, topic: "", position, userLimit: null, overrides: null, ...extra };
}

function category(id: string, name: string, position: number, channels: Array<[string, string, string, Partial<Channel>?]>): Category {
  return { id, name, position, channels: channels.map(([cid, cname, type, extra], i) => channel(id, cid, cname, type, i, extra)) };
}

function member(userId: string, roleIds: string[]): Member {
  return { userId, roleIds, joinedAt: SEED_TIME, nickname: null };
}

function baseGuild(id: string, name: string, ownerId: string): Guild {
  return {
    id, name, ownerId, icon: null, banner: null, region: "europe-central", verificationLevel: "none",
    boostLevel: 0, boostCount: 0, isNetworkCentral: false, isNetworkMain: false, networkId: null,
    networkConfig: {}, vanityCode: null, description: "", createdAt: SEED_TIME,
    roles: [], members: [], categories: [], emojis: [], invites: [], auditLogs: [], botIds: [], fivem: null, extras: {},
  };
}

export function seedGuilds(): Guild[] {
  const polska: Guild = {
    ...baseGuild("g-1", "Vantro Polska", "u-1"),
    description: "Oficjalny serwer społeczności Vantro.",
    boostLevel: 1,
    boostCount: 3,
    roles: [
      role("g-1", "r-1", "@everyone", "#99aab5", EVERYONE_PERMISSIONS, 0),
      role("g-1", "r-2", "Administrator", "#e74c3c", "ADMINISTRATOR", 2, true),
      role("g-1", "r-3", "Moderator", "#3498db", "KICK_MEMBERS,BAN_MEMBERS,MANAGE_MESSAGES,VIEW_AUDIT_LOG,MUTE_MEMBERS", 1, true),
    ],
    members: [member("u-1", ["r-2"]), member("u-2", ["r-3"]), member("u-3", []), member("u-6", [])],
    categories: [
      category("cat-1", "KANAŁY TEKSTOWE", 0, [
        ["ch-1", "ogólny", "TEXT", { topic: "Rozmowy o wszystkim" }],
        ["ch-2", "ogłoszenia", "text"],
      ]),
      category("cat-2", "KANAŁY GŁOSOWE", 1, [
        ["ch-3", "Poczekalnia", "VOICE"],
        ["ch-4", "Granie", "voice", { userLimit: 5 }],
      ]),
    ],
  };
  const ekipa: Guild = {
    ...baseGuild("g-2", "Gamingowa Ekipa", "u-2"),
    description: "Wspólne granie i rozmowy.",
    vanityCode: "ekipa",
    roles: [
      role("g-2", "r-4", "@everyone", "#99aab5", EVERYONE_PERMISSIONS, 0),
      role("g-2", "r-5", "Admin", "#f1c40f", "ADMINISTRATOR", 2, true),
      role("g-2", "r-6", "Gracz", "#2ecc71", "SEND_MESSAGES,CONNECT,SPEAK", 1, true),
    ],
    members: [member("u-2", ["r-5"]), member("u-1", ["r-6"]), member("u-3", ["r-6"]), member("u-5", []), member("u-7", [])],
    categories: [
      category("cat-3", "INFORMACJE", 0, [["ch-5", "zasady", "TEXT"]]),
      category("cat-4", "ROZMOWY", 1, [
        ["ch-6", "czat", "Text"],
        ["ch-7", "Lobby", "VOICE", { userLimit: 10 }],
      ]),
    ],
    botIds: ["u-7"],
  };
  return [polska, ekipa];
}

// [id, channel, author, content, minutes after SEED_TIME, parent]
const SEED_MESSAGES: Array<[string, string, string, string, number, string | null]> = [
  ["msg-1", "ch-1", "u-2", "Cześć wszystkim! Witajcie na serwerze 👋", 0, null],
  ["msg-2", "ch-1", "u-3", "Hej! Ktoś gra dziś wieczorem?", 5, null],
  ["msg-3", "ch-1", "u-1", "Ja chętnie, po 20:00.", 7, "msg-2"],
  ["msg-4", "ch-2", "u-1", "Serwer wystartował. Zasady znajdziecie w opisie.", 1, null],
  ["msg-5", "ch-5", "u-2", "1. Szanujemy się nawzajem.\n2. Bez spamu.", 0, null],
  ["msg-6", "ch-5", "u-2", "3. Kanały głosowe: bez muzyki w tle.", 2, null],
  ["msg-7", "ch-6", "u-3", "Kto na drużynówkę?", 10, null],
  ["msg-8", "ch-6", "u-5", "Ja! Daj znać, kiedy startujemy.", 12, "msg-7"],
  ["msg-9", "ch-6", "u-1", "Wbijam za 10 minut.", 13, null],
];

export function seedMessages(): Message[] {
  const base = Date.parse(SEED_TIME);
  return SEED_MESSAGES.map(([id, channelId, authorId, content, minutes, parentId]) => ({
    id, channelId, authorId, content, parentId,
    createdAt: new Date(base + minutes * 60_000).toISOString(),
    attachments: [], reactions: [], embeds: [],
  }));
}
