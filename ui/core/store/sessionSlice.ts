// Sign-in, session restore at start, and sign-out.
import { api } from "../api";
import type { RefreshReply } from "../api";
import { AUTH_TOKEN_KEY } from "../api/client";
import {
  forgetStoredSession,
  loadRefreshToken,
  rememberMeRefused,
  storeAccessToken,
  storeRefreshToken,
} from "../session";
import { readLocal } from "../storage";
import { isRecord, meUser, UnexpectedReplyError } from "./normalize";
import type { SessionActions, UserRecord } from "./types";
import type { SliceCreator } from "./slice";

/** The user a refresh restores; a reply without a token or user cannot restore anything. */
function userFromRefresh(reply: RefreshReply): UserRecord {
  if (!isRecord(reply) || typeof reply.token !== "string" || reply.token === "" || !meUser(reply.user)) {
    throw new UnexpectedReplyError("refresh reply without token or user");
  }
  return { ...meFields(reply.user), fivemIdentifiers: reply.user.fivemIdentifiers ?? null };
}

/** The fields of auth.me that a session restore merges into the held user. */
export function meFields(me: Record<string, any>): UserRecord {
  return {
    id: me.id,
    username: me.username,
    tag: me.tag,
    avatar: me.avatar,
    banner: me.banner ?? null,
    aboutMe: me.aboutMe ?? "",
    customStatus: me.customStatus ?? "",
    status: "online",
    email: me.email,
    isPlatformAdmin: me.isPlatformAdmin,
    isFriend: false,
  };
}

export const createSessionSlice: SliceCreator<SessionActions> = (set, get) => {
  const signedOut = () => set({ isAuthenticated: false, authToken: null });

  async function restoreByRefresh(refreshToken: string): Promise<boolean> {
    try {
      const reply = await api.auth.refresh(refreshToken);
      const user = userFromRefresh(reply);
      set({ currentUser: user, isAuthenticated: true, authToken: reply.token });
      storeAccessToken(reply.token);
      if (reply.refreshToken) await storeRefreshToken(reply.refreshToken);
      void get().initData();
      return true;
    } catch (error) {
      console.warn("[Refresh Token Expired/Failed, trying AuthToken]", error);
      return false;
    }
  }

  async function restoreByAccessToken(): Promise<boolean> {
    const accessToken = get().authToken || readLocal(AUTH_TOKEN_KEY);
    if (!accessToken) return false;
    try {
      const me = meUser(await api.auth.me());
      if (!me) return false;
      set((state) => ({
        currentUser: { ...state.currentUser, ...meFields(me) },
        isAuthenticated: true,
        authToken: accessToken,
      }));
      void get().initData();
      return true;
    } catch {
      return false;
    }
  }

  return {
    setAuth(user, token, refreshToken) {
      set({ currentUser: user, isAuthenticated: true, authToken: token });
      storeAccessToken(token);
      if (refreshToken) void storeRefreshToken(refreshToken);
      void get().initData();
    },

    async checkSession() {
      try {
        if (rememberMeRefused()) {
          signedOut();
          return false;
        }
        const refreshToken = await loadRefreshToken();
        if (refreshToken && (await restoreByRefresh(refreshToken))) return true;
        if (await restoreByAccessToken()) return true;
      } catch (error) {
        console.error("[Session Check Failed]", error);
      }
      signedOut();
      return false;
    },

    logout() {
      set({ isAuthenticated: false, authToken: null, currentUser: {} });
      forgetStoredSession();
    },

    setCurrentUser(user) {
      set({ currentUser: user });
    },
  };
};
