// Settings of the UI build. Each has a default from the build (VITE_* variables at build
// time) and may be overridden at start, without rebuilding:
//  - inside the desktop host: the host reads VANTRO_API_BASE_URL from its environment and
//    injects it as window.__VANTRO_CONFIG__ before any page script runs;
//  - in a browser: a JSON file "vantro-config.json" next to index.html, read once before
//    the UI starts (a missing file keeps the defaults).
import "../host/injected";

export interface ClientSettings {
  apiBaseUrl: string;
  publicWebUrl: string;
  updatePublicKey: string;
  clientVersion: string;
  demoSignInEnabled: boolean;
  demoSignInIdentifier: string;
  demoSignInPassword: string;
  demoSignInToken: string;
}

const env = import.meta.env;

function buildDefaults(): ClientSettings {
  return {
    apiBaseUrl: env.VITE_API_BASE_URL || "http://127.0.0.1:8787",
    publicWebUrl: env.VITE_PUBLIC_WEB_URL || "http://127.0.0.1:8787",
    updatePublicKey: env.VITE_UPDATE_PUBLIC_KEY || "",
    clientVersion: "1.0.0",
    // The demo sign-in has no built-in credentials: it is off unless a build supplies them.
    demoSignInEnabled: env.VITE_DEMO_SIGN_IN === "true",
    demoSignInIdentifier: env.VITE_DEMO_SIGN_IN_IDENTIFIER || "",
    demoSignInPassword: env.VITE_DEMO_SIGN_IN_PASSWORD || "",
    demoSignInToken: env.VITE_DEMO_SIGN_IN_TOKEN || "",
  };
}

/** The settings in force; fixed once loadRuntimeSettings has run at start. */
export const settings: ClientSettings = buildDefaults();

const RUNTIME_KEYS = ["apiBaseUrl", "publicWebUrl"] as const;

function applyOverrides(overrides: Record<string, unknown>): void {
  for (const key of RUNTIME_KEYS) {
    const value = overrides[key];
    if (typeof value === "string" && value.trim() !== "") settings[key] = value.trim();
  }
}

/** Reads the start-time overrides; never fails (a broken file keeps the defaults). */
export async function loadRuntimeSettings(): Promise<void> {
  const injected = typeof window !== "undefined" ? window.__VANTRO_CONFIG__ : undefined;
  if (injected) applyOverrides(injected as Record<string, unknown>);
  // Inside the host only the injected settings count; the file is for the browser build.
  if (typeof window === "undefined" || window.__VANTRO_HOST__) return;
  try {
    const reply = await fetch("/vantro-config.json", { cache: "no-store" });
    const type = reply.headers.get("content-type") ?? "";
    if (reply.ok && type.includes("json")) applyOverrides(await reply.json());
  } catch {
    // No file next to index.html: the build defaults stand.
  }
}
