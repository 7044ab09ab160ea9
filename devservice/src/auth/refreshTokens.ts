import { createHash, randomBytes } from "node:crypto";

// Opaque refresh tokens. Only their SHA-256 is kept, so a dump of the store cannot be replayed.
// Each sign-in starts a session; every refresh replaces the session's token (rotation).

interface Entry {
  userId: string;
  sessionId: string;
  expiresAt: number;
}

export type RotateResult =
  | { ok: true; userId: string; sessionId: string; refreshToken: string }
  | { ok: false; reason: "unknown" | "expired" };

function digest(token: string): string {
  return createHash("sha256").update(token).digest("hex");
}

export class RefreshTokenStore {
  private readonly byHash = new Map<string, Entry>();

  constructor(private readonly ttlMs: number) {}

  /** Starts a new session for the user and returns its first token. */
  issue(userId: string, nowMs: number): { refreshToken: string; sessionId: string } {
    const sessionId = `s-${randomBytes(9).toString("base64url")}`;
    return { refreshToken: this.add(userId, sessionId, nowMs), sessionId };
  }

  /** Consumes the token (it is never valid again) and hands out its successor in the same session. */
  rotate(token: unknown, nowMs: number): RotateResult {
    if (typeof token !== "string" || token.length === 0) return { ok: false, reason: "unknown" };
    const hash = digest(token);
    const entry = this.byHash.get(hash);
    if (!entry) return { ok: false, reason: "unknown" };
    this.byHash.delete(hash);
    if (entry.expiresAt <= nowMs) return { ok: false, reason: "expired" };
    const refreshToken = this.add(entry.userId, entry.sessionId, nowMs);
    return { ok: true, userId: entry.userId, sessionId: entry.sessionId, refreshToken };
  }

  revokeSession(userId: string, sessionId: string): boolean {
    return this.revokeWhere((e) => e.userId === userId && e.sessionId === sessionId) > 0;
  }

  revokeUser(userId: string): number {
    return this.revokeWhere((e) => e.userId === userId);
  }

  clear(): void {
    this.byHash.clear();
  }

  private add(userId: string, sessionId: string, nowMs: number): string {
    const token = randomBytes(32).toString("base64url");
    this.byHash.set(digest(token), { userId, sessionId, expiresAt: nowMs + this.ttlMs });
    return token;
  }

  private revokeWhere(match: (entry: Entry) => boolean): number {
    let count = 0;
    for (const [hash, entry] of this.byHash) {
      if (match(entry)) {
        this.byHash.delete(hash);
        count++;
      }
    }
    return count;
  }
}
