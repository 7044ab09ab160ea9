import type { UserStatus } from "./types.js";

// Fixed demo content. Everything here has stable ids so tests and demos can rely on them.

export const SEED_TIME = "2025-01-15T12:00:00.000Z";

export interface SeedUser {
  id: string;
  username: string;
  displayName: string;
  tag: string;
  email: string;
  status: UserStatus;
  aboutMe?: string;
  customStatus?: string;
  isPlatformAdmin?: boolean;
  isBot?: boolean;
}

export const DEMO_USER_ID = "u-1";
export const ADMIN_USER_ID = "u-2";

export const SEED_USERS: SeedUser[] = [
  { id: "u-1", username: "demo", displayName: "Demo Vantro", tag: "1001", email: "demo@vantro.local", status: "online", aboutMe: "Konto demonstracyjne." },
  { id: "u-2", username: "ola", displayName: "Ola Nowak", tag: "2048", email: "ola@vantro.local", status: "online", customStatus: "Administruję platformą", isPlatformAdmin: true },
  { id: "u-3", username: "kuba", displayName: "Jakub Wiśniewski", tag: "3141", email: "kuba@vantro.local", status: "idle", customStatus: "Zaraz wracam" },
  { id: "u-4", username: "zofia", displayName: "Zofia Kowalczyk", tag: "4242", email: "zofia@vantro.local", status: "dnd" },
  { id: "u-5", username: "marek", displayName: "Marek Lewandowski", tag: "5150", email: "marek@vantro.local", status: "offline" },
  { id: "u-6", username: "ewa", displayName: "Ewa Zielińska", tag: "6006", email: "ewa@vantro.local", status: "online" },
  { id: "u-7", username: "vantro-helper", displayName: "Vantro Helper", tag: "0007", email: "helper-bot@vantro.local", status: "online", isBot: true },
];

/** Users that can sign in with the demo password (the bot cannot). */
export const SEED_LOGIN_IDS = SEED_USERS.filter((u) => !u.isBot).map((u) => u.id);

// [id, requester, addressee, status]
export const SEED_FRIENDSHIPS: Array<[string, string, string, "accepted" | "pending"]> = [
  ["f-1", "u-1", "u-2", "accepted"],
  ["f-2", "u-3", "u-1", "accepted"],
  ["f-3", "u-4", "u-1", "pending"], // incoming for the demo account
  ["f-4", "u-1", "u-5", "pending"], // outgoing from the demo account
  ["f-5", "u-2", "u-3", "accepted"],
];

export const SEED_APPLICATION = {
  id: "app-1",
  ownerId: "u-2",
  name: "Vantro Helper",
  description: "Przykładowy bot do testów autoryzacji.",
  clientId: "100000000000000001",
  botUserId: "u-7",
};
