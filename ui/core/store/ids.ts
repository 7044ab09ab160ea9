// Client-made ids ("c-", "cat-", "al-", "b-", "wh-", ...) carry a random base-36 suffix.
// They exist only in this client, so uniqueness within a run is all they need.

/** Base-36 digits of a random fraction, without the leading "0.", at most `length` long. */
export function randomSuffix(length = 9): string {
  return Math.random().toString(36).slice(2, 2 + length);
}

export function clientId(prefix: string, length = 9): string {
  return `${prefix}${randomSuffix(length)}`;
}
