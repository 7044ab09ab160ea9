// Where the session keeps its tokens and the sign-in screen's choices. The refresh token
// lives in the desktop host's credential vault; only a page without a host keeps it in
// local storage.
import { invokeHost, isDesktopHost } from "../host/bridge";
import { AUTH_TOKEN_KEY } from "./api/client";
import { readLocal, removeLocal, writeLocal } from "./storage";
import type { UserRecord } from "./store/types";

export { AUTH_TOKEN_KEY };
export const REFRESH_TOKEN_KEY = "vantro_refresh_token";
export const REMEMBER_ME_KEY = "vantro_remember_me";
export const SAVED_LOGIN_KEY = "vantro_saved_login";

/** Records the remember-me box after a successful sign-in; it governs the next start only. */
export function rememberSignIn(identifier: string, rememberMe: boolean): void {
  if (rememberMe) {
    writeLocal(REMEMBER_ME_KEY, "true");
    if (identifier !== "") writeLocal(SAVED_LOGIN_KEY, identifier);
  } else {
    writeLocal(REMEMBER_ME_KEY, "false");
    removeLocal(SAVED_LOGIN_KEY);
  }
}

/** The identifier to pre-fill on the sign-in screen ("" when none or unreadable). */
export function readSavedLogin(): string {
  return readLocal(SAVED_LOGIN_KEY) ?? "";
}

/** The initial tick of the remember-me box: ticked unless "false" is stored. */
export function readRememberMe(): boolean {
  return readLocal(REMEMBER_ME_KEY) !== "false";
}

interface ReplyUser {
  id?: string;
  username?: string;
  tag?: string;
  avatar?: string | null;
  banner?: string | null;
  email?: string;
  isPlatformAdmin?: boolean;
}

/**
 * The user record a sign-in stores. `options.banner`, when given, replaces the reply's
 * banner (registration stores null); otherwise the reply's banner or null.
 */
export function buildSignedInUser(replyUser: ReplyUser, options: { banner?: string | null } = {}): UserRecord {
  const banner = "banner" in options ? (options.banner ?? null) : (replyUser.banner ?? null);
  return {
    id: replyUser.id,
    username: replyUser.username,
    tag: replyUser.tag,
    avatar: replyUser.avatar,
    banner,
    status: "online",
    email: replyUser.email,
    isPlatformAdmin: replyUser.isPlatformAdmin,
    isFriend: false,
  };
}

export function storeAccessToken(token: string): void {
  if (token) writeLocal(AUTH_TOKEN_KEY, token);
}

/**
 * Hands the refresh token to its home; resolves once the vault has answered (host only).
 * With a host, a plain-text copy left in local storage by an earlier run is dropped: the
 * new token supersedes it, and a secret should not linger in clear text.
 */
export async function storeRefreshToken(token: string): Promise<void> {
  if (isDesktopHost()) {
    removeLocal(REFRESH_TOKEN_KEY);
    await invokeHost("save_refresh_token", { token });
  } else {
    writeLocal(REFRESH_TOKEN_KEY, token);
  }
}

/** The vault's token, else the local copy (also one left by an earlier installation). */
export async function loadRefreshToken(): Promise<string | null> {
  let fromVault: unknown = null;
  try {
    fromVault = await invokeHost<string>("get_refresh_token");
  } catch {
    fromVault = null;
  }
  if (typeof fromVault === "string" && fromVault !== "") return fromVault;
  return readLocal(REFRESH_TOKEN_KEY) || null;
}

/** Clears the stored tokens of this device; the saved login goes too unless remembered. */
export function forgetStoredSession(): void {
  removeLocal(AUTH_TOKEN_KEY);
  removeLocal(REFRESH_TOKEN_KEY);
  if (readLocal(REMEMBER_ME_KEY) === "false") removeLocal(SAVED_LOGIN_KEY);
  void invokeHost("delete_refresh_token");
}

/** Reads remember-me for the session check; unlike other reads, a storage failure throws. */
export function rememberMeRefused(): boolean {
  return window.localStorage.getItem(REMEMBER_ME_KEY) === "false";
}
