import type { StoreData, UserSettings } from "./types";

export function defaultUserSettings(): UserSettings {
  return {
    theme: "dark",
    zoom: 100,
    fontScale: "medium",
    muteSounds: false,
    pushToTalkKey: "ControlLeft",
    inputDeviceId: "default",
    outputDeviceId: "default",
    inputVolume: 100,
    outputVolume: 100,
    inputMode: "voice",
    voiceSensitivity: 35,
    pttKey: "V",
    echoCancellation: true,
    autoGainControl: true,
    noiseSuppression: "medium",
    streamerMode: false,
    developerMode: true,
    isFiveMServerOwner: false,
    dismissedNetworkInvites: [],
  };
}

/** A fresh set of defaults; built anew so no two stores share a list or map. */
export function defaultStoreData(): StoreData {
  return {
    currentUser: {},
    isAuthenticated: false,
    authToken: null,
    friends: [],
    friendRequests: [],
    activeDMUserId: null,
    guilds: [],
    activeGuildId: "",
    activeChannelId: "friends",
    activePanelTab: "chat",
    messages: {},
    activeVoiceChannelId: null,
    // Starts empty: a sample entry here would mark a real user with that id as speaking.
    speakingUsers: {},
    isMuted: false,
    isDeafened: false,
    userSettings: defaultUserSettings(),
    adminGuilds: [],
    adminUsers: [],
    bans: [],
    auditLogs: [],
    bots: [],
    webhooks: [],
    // Fixed sample figures; nothing in the client updates them.
    platformStats: { users: 3847, guilds: 142, messagesPerSecond: 28, cpu: 23.5, ram: 51.2, disk: 38.7 },
    maxFileSizeLimit: 25,
    registrationEnabled: true,
  };
}
