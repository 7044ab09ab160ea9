// The two addresses every request is built from, derived from `settings.apiBaseUrl`.
// They are derived on first use rather than at import, because the runtime overrides of the
// settings are applied after the bundle has loaded (see loadRuntimeSettings).
import { settings } from "../config";

interface Addresses {
  apiRoot: string;
  serviceOrigin: string;
}

let derived: Addresses | null = null;

/**
 * A base given with trailing slashes ("https://host/api/") would otherwise become
 * "https://host/api//api"; trailing slashes are dropped before the "/api" rule applies.
 */
export function deriveAddresses(apiBaseUrl: string): Addresses {
  const base = apiBaseUrl.trim().replace(/\/+$/, "");
  const endsWithApi = base.endsWith("/api");
  return {
    apiRoot: endsWithApi ? base : `${base}/api`,
    serviceOrigin: endsWithApi ? base.slice(0, -"/api".length) : base,
  };
}

function addresses(): Addresses {
  derived ??= deriveAddresses(settings.apiBaseUrl);
  return derived;
}

/** Prefix of every REST path: the base itself when it ends in "/api", else base + "/api". */
export function apiRoot(): string {
  return addresses().apiRoot;
}

/** The service host without "/api": gateway, update check, relative file URLs. */
export function serviceOrigin(): string {
  return addresses().serviceOrigin;
}

/** Upload replies may carry a path on the service; stored addresses are always absolute. */
export function absoluteFileUrl(url: string): string {
  if (url.startsWith("http")) return url;
  const origin = serviceOrigin();
  return url.startsWith("/") ? `${origin}${url}` : `${origin}/${url}`;
}

/** Tests only: forget the derived addresses so that changed settings apply. */
export function resetDerivedAddresses(): void {
  derived = null;
}
