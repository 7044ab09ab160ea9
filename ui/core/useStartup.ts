import { useCallback, useEffect, useRef, useState } from "react";
import { checkForUpdates, downloadAndInstall, type UpdateRecord } from "../platform/AutoUpdater";
import { useStore } from "./store";

export const UPDATE_DETECTED_STATUS = "Wykryto nową wersję! Automatyczne pobieranie aktualizacji...";
const UPDATE_FAILED = "Pobieranie aktualizacji nie powiodło się.";

export interface StartupState {
  signedIn: boolean;
  loading: boolean;
  pendingUpdate: UpdateRecord | null;
  updateStatus: string | null;
  updateError: string | null;
  markSignedIn: () => void;
  retryUpdate: () => void;
  skipUpdate: () => void;
}

/** A session check that throws counts as signed out. */
async function checkSessionSafely(): Promise<boolean> {
  try {
    return (await useStore.getState().checkSession()) === true;
  } catch (error) {
    console.error("[Session Check Failed]", error);
    return false;
  }
}

/** The start-up sequence of the root view: update gate first, then the session check. */
export function useStartup(): StartupState {
  const isAuthenticated = useStore((state) => state.isAuthenticated);
  const [signedIn, setSignedIn] = useState(isAuthenticated);
  const [loading, setLoading] = useState(true);
  const [pendingUpdate, setPendingUpdate] = useState<UpdateRecord | null>(null);
  const [updateStatus, setUpdateStatus] = useState<string | null>(null);
  const [updateError, setUpdateError] = useState<string | null>(null);
  const started = useRef(false);

  const install = useCallback(async (record: UpdateRecord) => {
    try {
      await downloadAndInstall(record, setUpdateStatus);
    } catch (error) {
      console.error("[AutoUpdater Failed]", error);
      setUpdateError((error instanceof Error && error.message) || UPDATE_FAILED);
      setUpdateStatus(null);
    }
  }, []);

  const checkSessionNow = useCallback(async () => {
    setLoading(true);
    setSignedIn(await checkSessionSafely());
    setLoading(false);
  }, []);

  useEffect(() => {
    // Runs once per page load, also when a development build mounts the root twice.
    if (started.current) return;
    started.current = true;
    document.documentElement.classList.remove("light");
    document.documentElement.classList.add("dark");
    void (async () => {
      const record = await checkForUpdates();
      if (record) {
        // While an update is pending the session is not checked at all.
        setPendingUpdate(record);
        setLoading(false);
        setUpdateStatus(UPDATE_DETECTED_STATUS);
        await install(record);
        return;
      }
      await checkSessionNow();
    })();
  }, [install, checkSessionNow]);

  // Sign-in and sign-out later on move the flag with the store.
  useEffect(() => setSignedIn(isAuthenticated), [isAuthenticated]);

  return {
    signedIn,
    loading,
    pendingUpdate,
    updateStatus,
    updateError,
    markSignedIn: () => setSignedIn(true),
    retryUpdate: () => {
      if (!pendingUpdate) return;
      setUpdateError(null);
      void install(pendingUpdate);
    },
    skipUpdate: () => {
      setPendingUpdate(null);
      void checkSessionNow();
    },
  };
}
