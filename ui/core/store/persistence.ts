// How the store survives restarts: the four session and settings fields, saved under
// "vantro-store-v4" as {state, version: 0} after every change and read once at creation.
import type { PersistStorage, StorageValue } from "zustand/middleware";
import { PERSISTED_STORE_KEY } from "../api/client";
import type { PersistedState, StoreState } from "./types";

export const STORE_VERSION = 0;
export { PERSISTED_STORE_KEY };

export function persistedPart(state: StoreState): PersistedState {
  const { currentUser, isAuthenticated, authToken, userSettings } = state;
  return { currentUser, isAuthenticated, authToken, userSettings };
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/**
 * Overlays the saved fields on the defaults, field by field at the top level (a saved
 * `userSettings` replaces the default record whole). A field of the wrong kind, e.g. a
 * hand-edited or corrupted record, keeps its default instead of breaking the views.
 */
export function overlayPersisted(saved: unknown, current: StoreState): StoreState {
  if (!isRecord(saved)) return current;
  const next = { ...current };
  if (isRecord(saved.currentUser)) next.currentUser = saved.currentUser;
  if (typeof saved.isAuthenticated === "boolean") next.isAuthenticated = saved.isAuthenticated;
  if (typeof saved.authToken === "string" || saved.authToken === null) next.authToken = saved.authToken;
  if (isRecord(saved.userSettings)) next.userSettings = saved.userSettings as unknown as StoreState["userSettings"];
  return next;
}

/**
 * Local storage behind the persist middleware. Reads that fail or do not parse yield no
 * record; a record of another numeric version is ignored (no version at all counts as 0).
 * A write that fails leaves the store working in memory and says so once per change.
 */
export function persistedStorage(): PersistStorage<PersistedState> {
  return {
    getItem(name): StorageValue<PersistedState> | null {
      try {
        const text = window.localStorage.getItem(name);
        if (text === null) return null;
        const record = JSON.parse(text);
        if (!isRecord(record)) return null;
        if (typeof record.version === "number" && record.version !== STORE_VERSION) return null;
        return { state: record.state as PersistedState, version: STORE_VERSION };
      } catch {
        return null;
      }
    },
    setItem(name, value) {
      try {
        window.localStorage.setItem(name, JSON.stringify({ state: value.state, version: STORE_VERSION }));
      } catch (error) {
        console.warn("[Store] Local storage unavailable, keeping state in memory only:", error);
      }
    },
    removeItem(name) {
      try {
        window.localStorage.removeItem(name);
      } catch {
        // Nothing stored to remove.
      }
    },
  };
}
