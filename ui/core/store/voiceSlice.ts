// The voice state the views and the voice manager share. The voice manager itself (leaving
// and joining rooms, muting the microphone) arrives with the voice work; these actions keep
// the store side of it.
import type { GuildRecord, VoiceActions } from "./types";
import type { SliceCreator } from "./slice";

function mapVoiceChannels(guilds: GuildRecord[], change: (channelId: string, users: string[]) => string[]): GuildRecord[] {
  return guilds.map((guild) => ({
    ...guild,
    categories: (guild.categories ?? []).map((category) => ({
      ...category,
      channels: (category.channels ?? []).map((channel) =>
        channel.type === "voice" ? { ...channel, voiceUsers: change(channel.id, channel.voiceUsers ?? []) } : channel,
      ),
    })),
  }));
}

function moveOwnId(guilds: GuildRecord[], ownId: string, from: string | null, to: string | null): GuildRecord[] {
  return mapVoiceChannels(guilds, (channelId, users) => {
    let next = users;
    if (channelId === from) next = next.filter((id) => id !== ownId);
    if (channelId === to && !next.includes(ownId)) next = [...next, ownId];
    return next;
  });
}

export const createVoiceSlice: SliceCreator<VoiceActions> = (set) => ({
  setVoiceChannel(channelId) {
    // Voice manager seam: leave the previous room when it differs, join the new one.
    set((state) => {
      const ownId = state.currentUser.id;
      const previous = state.activeVoiceChannelId;
      return {
        activeVoiceChannelId: channelId,
        guilds: ownId ? moveOwnId(state.guilds, ownId, previous, channelId) : state.guilds,
      };
    });
  },

  toggleMute() {
    // Voice manager seam: pass the new muted state to the microphone.
    set((state) => ({ isMuted: !state.isMuted }));
  },

  toggleDeafen() {
    // Voice manager seam: deafening also mutes the microphone.
    set((state) => (state.isDeafened ? { isDeafened: false } : { isDeafened: true, isMuted: true }));
  },

  setSpeaking(userId, isSpeaking) {
    set((state) => ({ speakingUsers: { ...state.speakingUsers, [userId]: isSpeaking } }));
  },

  updateVoiceChannelUsers(channelId, userIds) {
    set((state) => ({
      guilds: state.guilds.map((guild) => ({
        ...guild,
        categories: (guild.categories ?? []).map((category) => ({
          ...category,
          channels: (category.channels ?? []).map((channel) =>
            channel.id === channelId ? { ...channel, voiceUsers: userIds } : channel,
          ),
        })),
      })),
    }));
  },
});
