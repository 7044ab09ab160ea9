import { randomInt, timingSafeEqual } from "node:crypto";

// Short-lived six-digit codes (password reset). A code is single-use and dies after a few wrong
// guesses, so its million combinations cannot be walked through within its lifetime.
export const MAX_CODE_ATTEMPTS = 5;

interface Entry {
  code: string;
  expiresAt: number;
  attempts: number;
}

export type CodeCheck = { ok: true } | { ok: false; reason: "missing" | "expired" | "wrong" };

export function generateSixDigitCode(): string {
  return String(randomInt(0, 1_000_000)).padStart(6, "0");
}

function sameCode(a: string, b: string): boolean {
  const left = Buffer.from(a);
  const right = Buffer.from(b);
  return left.length === right.length && timingSafeEqual(left, right);
}

export class OneTimeCodeStore {
  private readonly byKey = new Map<string, Entry>();

  constructor(private readonly ttlMs: number) {}

  /** A new code replaces any earlier one for the same key. */
  issue(key: string, nowMs: number): { code: string; expiresAt: number } {
    const entry = { code: generateSixDigitCode(), expiresAt: nowMs + this.ttlMs, attempts: 0 };
    this.byKey.set(key, entry);
    return { code: entry.code, expiresAt: entry.expiresAt };
  }

  /** Checks and, on success, consumes the code. */
  consume(key: string, code: unknown, nowMs: number): CodeCheck {
    const entry = this.byKey.get(key);
    if (!entry) return { ok: false, reason: "missing" };
    if (entry.expiresAt <= nowMs) {
      this.byKey.delete(key);
      return { ok: false, reason: "expired" };
    }
    if (typeof code !== "string" || !sameCode(code.trim(), entry.code)) {
      entry.attempts++;
      if (entry.attempts >= MAX_CODE_ATTEMPTS) this.byKey.delete(key);
      return { ok: false, reason: "wrong" };
    }
    this.byKey.delete(key);
    return { ok: true };
  }

  peek(key: string, nowMs: number): { code: string; expiresAt: number } | null {
    const entry = this.byKey.get(key);
    if (!entry || entry.expiresAt <= nowMs) return null;
    return { code: entry.code, expiresAt: entry.expiresAt };
  }

  clear(): void {
    this.byKey.clear();
  }
}
