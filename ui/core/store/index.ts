// The client store: one zustand store composed of one slice per area, with the session and
// settings fields persisted to local storage.
import { create } from "zustand";
import { persist } from "zustand/middleware";
import { createChannelsSlice } from "./channelsSlice";
import { createDataSlice } from "./dataSlice";
import { defaultStoreData } from "./defaults";
import { createFiveMSlice } from "./fivemSlice";
import { createFriendsSlice } from "./friendsSlice";
import { createGuildsSlice } from "./guildsSlice";
import { createMembersSlice } from "./membersSlice";
import { createModerationSlice } from "./moderationSlice";
import { overlayPersisted, PERSISTED_STORE_KEY, persistedPart, persistedStorage, STORE_VERSION } from "./persistence";
import { createProfileSlice } from "./profileSlice";
import { createSessionSlice } from "./sessionSlice";
import { createVoiceSlice } from "./voiceSlice";
import type { PersistedState, StoreState } from "./types";

/** Builds a store read from local storage; the page uses the one instance `useStore`. */
export function createVantroStore() {
  return create<StoreState>()(
    persist<StoreState, [], [], PersistedState>(
      (...slice) => ({
        ...defaultStoreData(),
        ...createSessionSlice(...slice),
        ...createDataSlice(...slice),
        ...createFriendsSlice(...slice),
        ...createProfileSlice(...slice),
        ...createGuildsSlice(...slice),
        ...createChannelsSlice(...slice),
        ...createMembersSlice(...slice),
        ...createFiveMSlice(...slice),
        ...createVoiceSlice(...slice),
        ...createModerationSlice(...slice),
      }),
      {
        name: PERSISTED_STORE_KEY,
        version: STORE_VERSION,
        storage: persistedStorage(),
        partialize: persistedPart,
        merge: overlayPersisted,
      },
    ),
  );
}

export type VantroStore = ReturnType<typeof createVantroStore>;

export const useStore: VantroStore = createVantroStore();

export { defaultStoreData, defaultUserSettings } from "./defaults";
export type * from "./types";
