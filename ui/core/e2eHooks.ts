// Compiled only into builds made with VITE_E2E_HOOKS=true (the end-to-end test build). The
// views offer no sign-out control, so the browser tests reach the store's own `logout`
// through this hook instead of imitating it with storage edits.
import { useStore } from "./store";

declare global {
  interface Window {
    __vantroE2E?: { logout(): void };
  }
}

export function installE2EHooks(): void {
  window.__vantroE2E = { logout: () => useStore.getState().logout() };
}
