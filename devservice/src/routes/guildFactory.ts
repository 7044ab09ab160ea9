import type { ServiceState } from "../state/store.js";
import type { Guild } from "../state/types.js";

/** A new server as its creator first sees it: @everyone, a text and a voice category. */
export function newGuild(state: ServiceState, input: { name: string; icon: string | null; ownerId: string; now: string }): Guild {
  const id = state.nextId("g");
  const textCategory = state.nextId("cat");
  const voiceCategory = state.nextId("cat");
  return {
    id, name: input.name, icon: input.icon, banner: null, ownerId: input.ownerId,
    region: "europe-central", verificationLevel: "none", boostLevel: 0, boostCount: 0,
    isNetworkCentral: false, isNetworkMain: false, networkId: null, networkConfig: {},
    vanityCode: null, description: "", createdAt: input.now,
    roles: [{
      id: state.nextId("r"), serverId: id, name: "@everyone", color: "#99aab5",
      permissions: "VIEW_CHANNEL,SEND_MESSAGES,READ_MESSAGE_HISTORY,ADD_REACTIONS,ATTACH_FILES,CONNECT,SPEAK",
      hoist: false, mentionable: false, position: 0,
    }],
    members: [{ userId: input.ownerId, roleIds: [], joinedAt: input.now, nickname: null }],
    categories: [
      { id: textCategory, name: "KANAŁY TEKSTOWE", position: 0, channels: [
        { id: state.nextId("ch"), name: "ogólny", type: "TEXT", categoryId: textCategory, topic: "", position: 0, userLimit: null, overrides: null },
      ] },
      { id: voiceCategory, name: "KANAŁY GŁOSOWE", position: 1, channels: [
        { id: state.nextId("ch"), name: "Ogólny", type: "VOICE", categoryId: voiceCategory, topic: "", position: 0, userLimit: null, overrides: null },
      ] },
    ],
    emojis: [], invites: [], auditLogs: [], botIds: [], fivem: null, extras: {},
  };
}
