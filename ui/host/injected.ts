// What the desktop host injects into the main frame of the app origin before any page
// script runs. The page never talks to the host by any other road.

export type WindowOperation = "minimize" | "close" | "maximize" | "toggle_maximize" | "start_dragging";

export interface InjectedHostBridge {
  /** Name of the desktop shell, used in console tags and user-facing texts. */
  readonly shell: string;
  /** Runs a host command; resolves with its JSON value, rejects with its error text. */
  invoke(name: string, args: Record<string, unknown>): Promise<unknown>;
  /** Runs one of the window operations the page is allowed to use. */
  window(operation: WindowOperation): Promise<void>;
}

/** Settings the host hands to the page before the UI starts (see ui/core/config.ts). */
export interface InjectedRuntimeConfig {
  apiBaseUrl?: string;
}

declare global {
  interface Window {
    __VANTRO_HOST__?: InjectedHostBridge;
    __VANTRO_CONFIG__?: InjectedRuntimeConfig;
  }
}

/** The attribute that marks the page's window drag handles. */
export const DRAG_REGION_ATTRIBUTE = "data-vantro-drag-region";

export const SHELL_NAME = "Vantro Host";
export const SHELL_LOG_TAG = `[${SHELL_NAME}]`;

export function injectedBridge(): InjectedHostBridge | undefined {
  return typeof window === "undefined" ? undefined : window.__VANTRO_HOST__;
}
