// Local storage may be missing or refuse access (private modes, a locked profile). Every
// read and write of the client core goes through these helpers so that such a failure
// never breaks an action: reads yield null, writes are dropped.

export function readLocal(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeLocal(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Unwritable storage: the value lives only as long as the page.
  }
}

export function removeLocal(key: string): void {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Nothing to remove from an unusable storage.
  }
}
