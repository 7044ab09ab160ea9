import { hashPassword } from "../auth/passwords.js";
import type { ServiceState } from "./store.js";
import { SEED_APPLICATION, SEED_FRIENDSHIPS, SEED_LOGIN_IDS, SEED_TIME, SEED_USERS } from "./seedData.js";
import { seedGuilds, seedMessages } from "./seedGuilds.js";
import type { UserRecord } from "./types.js";

/** Hashes the demo password once per seeded account (each with its own salt); reused by every reseed. */
export async function prepareSeedPasswords(password: string): Promise<Map<string, string>> {
  const hashes = await Promise.all(SEED_LOGIN_IDS.map(() => hashPassword(password)));
  return new Map(SEED_LOGIN_IDS.map((id, i) => [id, hashes[i]]));
}

function seedUser(seed: (typeof SEED_USERS)[number], passwordHash: string): UserRecord {
  return {
    id: seed.id,
    username: seed.username,
    displayName: seed.displayName,
    tag: seed.tag,
    email: seed.email,
    // Accounts without a seeded password (the bot) get a value no password can match.
    passwordHash,
    avatar: null,
    banner: null,
    aboutMe: seed.aboutMe ?? "",
    customStatus: seed.customStatus ?? "",
    status: seed.status,
    isPlatformAdmin: seed.isPlatformAdmin ?? false,
    totpSecret: null,
    pendingTotp: null,
    createdAt: SEED_TIME,
    pronouns: "",
    accentColor: null,
    avatarDecoration: null,
    connections: [],
    fivemIdentifiers: null,
    activity: null,
    ...(seed.isBot ? { isBot: true } : {}),
  };
}

export function seedState(state: ServiceState, passwordHashes: Map<string, string>): void {
  for (const seed of SEED_USERS) state.users.set(seed.id, seedUser(seed, passwordHashes.get(seed.id) ?? "!"));
  for (const [id, requesterId, addresseeId, status] of SEED_FRIENDSHIPS) {
    state.friendships.set(id, { id, requesterId, addresseeId, status, createdAt: SEED_TIME });
  }
  for (const guild of seedGuilds()) state.guilds.set(guild.id, guild);
  for (const message of seedMessages()) state.appendMessage(message);
  state.applications.set(SEED_APPLICATION.id, { ...SEED_APPLICATION });
}
