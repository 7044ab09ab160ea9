// Which browser origins may call the API. Patterns are exact origins, or an http(s) origin whose
// port is "*" (any port on that host).

export function defaultAllowedOrigins(ownOrigin: string): string[] {
  return [ownOrigin, "vantro://app", "http://127.0.0.1:*", "http://localhost:*"];
}

function matches(origin: string, pattern: string): boolean {
  if (!pattern.endsWith(":*")) return origin === pattern;
  const prefix = pattern.slice(0, -1); // keeps the colon
  if (!origin.startsWith(prefix)) return false;
  return /^\d{1,5}$/.test(origin.slice(prefix.length));
}

export function isOriginAllowed(origin: string | undefined, patterns: readonly string[]): boolean {
  if (!origin) return false;
  return patterns.some((pattern) => matches(origin, pattern));
}
