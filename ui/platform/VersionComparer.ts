// Release versions are compared numerically on their first three parts; anything that is
// not a digit or a dot is ignored, so "v1.2.0" and "1.2.0-beta.1" both read as 1.2.0.

function versionParts(version: string): number[] {
  const pieces = String(version ?? "").replace(/[^0-9.]/g, "").split(".");
  return [0, 1, 2].map((index) => {
    const value = Number.parseInt(pieces[index] ?? "", 10);
    return Number.isFinite(value) ? value : 0;
  });
}

/** True when `candidate` is a newer release than `current`. */
export function isNewer(current: string, candidate: string): boolean {
  const have = versionParts(current);
  const offered = versionParts(candidate);
  for (let index = 0; index < 3; index++) {
    if (offered[index] > have[index]) return true;
    if (offered[index] < have[index]) return false;
  }
  return false;
}
