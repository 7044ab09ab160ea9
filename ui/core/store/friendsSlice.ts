// The friends list and friend requests.
import { api } from "../api";
import { normalizeFriendRequests, normalizeFriends } from "./normalize";
import type { FriendsActions } from "./types";
import type { SliceCreator } from "./slice";

const EMPTY_REQUESTS = { incoming: [], outgoing: [], all: [] };

import { errorMessage as errorText } from "./errors";

export const createFriendsSlice: SliceCreator<FriendsActions> = (set, get) => {
  const refreshBoth = () => Promise.all([get().fetchFriends(), get().fetchFriendRequests()]);

  return {
    async fetchFriends() {
      const reply = await api.users.friends().catch(() => []);
      try {
        set({ friends: normalizeFriends(reply) });
      } catch (error) {
        console.error("[Fetch Friends Failed]", error);
      }
    },

    async fetchFriendRequests() {
      const reply = await api.users.friendRequests().catch(() => EMPTY_REQUESTS);
      try {
        set({ friendRequests: normalizeFriendRequests(reply) });
      } catch (error) {
        console.error("[Fetch Friend Requests Failed]", error);
      }
    },

    async addFriend(userId) {
      try {
        const reply = await api.users.addFriend(userId);
        await refreshBoth();
        return { success: true, message: reply?.message, autoAccepted: reply?.autoAccepted };
      } catch (error) {
        console.error("[Add Friend Failed]", error);
        return { success: false, message: errorText(error) || "Błąd dodawania znajomego" };
      }
    },

    async acceptFriendRequest(requestId) {
      try {
        await api.users.acceptFriend(requestId);
        await refreshBoth();
      } catch (error) {
        console.error("[Accept Friend Request Failed]", error);
      }
    },

    async declineFriendRequest(requestId) {
      try {
        await api.users.cancelFriendRequest(requestId);
        set((state) => ({
          friendRequests: state.friendRequests.filter(
            (request) => request.id !== requestId && request.friendshipId !== requestId,
          ),
        }));
      } catch (error) {
        console.error("[Decline Friend Request Failed]", error);
      }
    },

    async removeFriend(userId) {
      try {
        await api.users.removeFriend(userId);
        set((state) => ({ friends: state.friends.filter((friend) => friend.id !== userId) }));
      } catch (error) {
        console.error("[Remove Friend Failed]", error);
      }
    },
  };
};
