// The signed-in user's own profile.
import { api } from "../api";
import { isRecord } from "./normalize";
import type { GuildRecord, ProfileActions, UserRecord } from "./types";
import type { SliceCreator } from "./slice";

function mergeIntoOwnMember(guilds: GuildRecord[], ownId: string | undefined, changes: UserRecord): GuildRecord[] {
  if (ownId === undefined) return guilds;
  return guilds.map((guild) =>
    (guild.members ?? []).some((member) => member.id === ownId)
      ? { ...guild, members: guild.members.map((member) => (member.id === ownId ? { ...member, ...changes } : member)) }
      : guild,
  );
}

export const createProfileSlice: SliceCreator<ProfileActions> = (set) => ({
  async updateUser(changes) {
    // Optimistic: the profile shows the change at once and keeps it if the request fails.
    set((state) => {
      const ownId = state.currentUser.id;
      return {
        currentUser: { ...state.currentUser, ...changes },
        guilds: mergeIntoOwnMember(state.guilds, ownId, changes),
        adminUsers:
          ownId === undefined
            ? state.adminUsers
            : state.adminUsers.map((user) => (user.id === ownId ? { ...user, ...changes } : user)),
      };
    });
    try {
      const reply = await api.auth.updateProfile(changes);
      const user = isRecord(reply) && isRecord(reply.user) ? (reply.user as UserRecord) : null;
      if (!user) return;
      set((state) => ({
        currentUser: { ...state.currentUser, ...user },
        guilds: mergeIntoOwnMember(state.guilds, state.currentUser.id, user),
      }));
    } catch (error) {
      console.error("[API Profile Update Failed]", error);
    }
  },
});
