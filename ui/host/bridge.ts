// Every call from the page to the desktop host passes through these helpers. They never
// throw: without a host, or on any failure, the caller gets null (see invokeHost).
import { injectedBridge, SHELL_LOG_TAG } from "./injected";

type CoreModule = typeof import("./shell/core");
type WindowModule = typeof import("./shell/window");

let coreModule: Promise<CoreModule> | null = null;
let windowModule: Promise<WindowModule> | null = null;

export function isDesktopHost(): boolean {
  return typeof window !== "undefined" && injectedBridge() !== undefined;
}

function loadCore(): Promise<CoreModule> {
  // A failed load is not cached, so a later call may try again.
  coreModule ??= import("./shell/core").catch((error) => {
    coreModule = null;
    throw error;
  });
  return coreModule;
}

function loadWindow(): Promise<WindowModule> {
  windowModule ??= import("./shell/window").catch((error) => {
    windowModule = null;
    throw error;
  });
  return windowModule;
}

/**
 * Runs a host command. Yields null without a host, when the command fails and when the
 * command itself answered null: callers treat null as "no value".
 */
export async function invokeHost<T = unknown>(
  name: string,
  args: Record<string, unknown> = {},
): Promise<T | null> {
  if (!isDesktopHost()) return null;
  try {
    const core = await loadCore();
    const value = await core.invoke(name, args);
    return (value ?? null) as T | null;
  } catch (error) {
    console.warn(SHELL_LOG_TAG, `Invoke ${name} failed:`, error);
    return null;
  }
}

export async function minimizeWindow(): Promise<void> {
  if (!isDesktopHost()) return;
  try {
    await (await loadWindow()).minimize();
  } catch (error) {
    console.warn(SHELL_LOG_TAG, "minimize failed:", error);
  }
}

export async function closeWindow(): Promise<void> {
  if (!isDesktopHost()) return;
  try {
    await (await loadWindow()).close();
  } catch (error) {
    console.warn(SHELL_LOG_TAG, "close failed:", error);
  }
}
