// Roles and members of a server. All local: the server settings send the role requests
// themselves, and the service has no request for nicknames or kicks.
import { mapGuild, mapMembers } from "./guildTree";
import type { GuildRecord, MembersActions } from "./types";
import type { SliceCreator } from "./slice";

export const createMembersSlice: SliceCreator<MembersActions> = (set) => {
  const changeGuild = (guildId: string, change: (guild: GuildRecord) => GuildRecord) =>
    set((state) => ({ guilds: mapGuild(state.guilds, guildId, change) }));

  const changeMember = (guildId: string, memberId: string, change: (roles: string[]) => string[]) =>
    changeGuild(guildId, (guild) =>
      mapMembers(guild, (member) => (member.id === memberId ? { ...member, roles: change(member.roles ?? []) } : member)),
    );

  return {
    updateRoles(guildId, roles) {
      changeGuild(guildId, (guild) => ({ ...guild, roles }));
    },

    updateRoleDetails(guildId, roleId, changes) {
      changeGuild(guildId, (guild) => ({
        ...guild,
        roles: (guild.roles ?? []).map((role) => (role.id === roleId ? { ...role, ...changes } : role)),
      }));
    },

    deleteRole(guildId, roleId) {
      changeGuild(guildId, (guild) =>
        mapMembers(
          { ...guild, roles: (guild.roles ?? []).filter((role) => role.id !== roleId) },
          (member) => ({ ...member, roles: (member.roles ?? []).filter((id) => id !== roleId) }),
        ),
      );
    },

    addRole(guildId, role) {
      changeGuild(guildId, (guild) => ({ ...guild, roles: [...(guild.roles ?? []), role] }));
    },

    updateMemberNickname(guildId, memberId, nickname) {
      changeGuild(guildId, (guild) =>
        mapMembers(guild, (member) => (member.id === memberId ? { ...member, username: nickname } : member)),
      );
    },

    assignRoleToMember(guildId, memberId, roleId) {
      changeMember(guildId, memberId, (roles) => (roles.includes(roleId) ? roles : [...roles, roleId]));
    },

    removeRoleFromMember(guildId, memberId, roleId) {
      changeMember(guildId, memberId, (roles) => roles.filter((id) => id !== roleId));
    },

    kickMember(guildId, memberId) {
      changeGuild(guildId, (guild) => ({
        ...guild,
        members: (guild.members ?? []).filter((member) => member.id !== memberId),
      }));
    },
  };
};
