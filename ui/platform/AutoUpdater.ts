// The page's half of the self-update: ask the service for the latest stable release, then
// let the desktop host download, verify (SHA-256 and Ed25519) and install it.
import { serviceOrigin } from "../core/api/addresses";
import { settings } from "../core/config";
import { invokeHost } from "../host/bridge";
import { SHELL_NAME } from "../host/injected";
import { isNewer } from "./VersionComparer";

export interface UpdateRecord {
  version: string;
  downloadUrl: string;
  sha256: string;
  signature: string;
  releaseNotes?: string[];
  mandatory?: boolean;
}

export type UpdateStatusListener = (status: string) => void;

export const DESKTOP_UNAVAILABLE_MESSAGE = `Środowisko desktopowe ${SHELL_NAME} jest niedostępne.`;
const INSTALL_FAILED_MESSAGE = "Instalacja nie powiodła się";

async function fetchLatestRelease(channel: string): Promise<UpdateRecord | null> {
  const response = await fetch(`${serviceOrigin()}/api/updates/latest?channel=${channel}`);
  if (response.status === 404) return null;
  if (!response.ok) throw new Error(`Błąd serwera aktualizacji: ${response.statusText}`);
  const record = await response.json();
  if (typeof record?.version !== "string" || record.version === "") {
    throw new Error("Odpowiedź serwera aktualizacji nie zawiera wersji");
  }
  return record as UpdateRecord;
}

/** The latest release when it is newer than this client, else null. Never throws. */
export async function checkForUpdates(channel = "stable"): Promise<UpdateRecord | null> {
  try {
    const record = await fetchLatestRelease(channel);
    return record && isNewer(settings.clientVersion, record.version) ? record : null;
  } catch (error) {
    console.error("[Updater] Błąd sprawdzania aktualizacji:", error);
    return null;
  }
}

/**
 * Downloads, verifies and installs the release through the host. On success the host ends
 * the process, so this only ever returns by throwing an error with a message for the user.
 */
export async function downloadAndInstall(record: UpdateRecord, onStatus?: UpdateStatusListener): Promise<void> {
  try {
    onStatus?.("Pobieranie i weryfikacja podpisu cyfrowego...");
    const verifiedPath = await invokeHost<string>("download_and_verify_update", {
      url: record.downloadUrl,
      expectedSha: record.sha256,
      signatureBase64: record.signature,
      publicKeyBase64: settings.updatePublicKey,
    });
    if (typeof verifiedPath !== "string" || verifiedPath === "") throw new Error(DESKTOP_UNAVAILABLE_MESSAGE);

    onStatus?.("Weryfikacja zakończona sukcesem. Instalowanie...");
    await invokeHost("install_update_and_exit", { newExePath: verifiedPath });
    // Still running: the host did not start the installation.
    throw new Error("");
  } catch (error) {
    console.error("[Updater] Błąd podczas instalacji aktualizacji:", error);
    const message = error instanceof Error ? error.message : String(error ?? "");
    throw new Error(message || INSTALL_FAILED_MESSAGE);
  }
}
