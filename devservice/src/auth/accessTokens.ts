import { createHmac, timingSafeEqual } from "node:crypto";

// Compact JWT (HS256). Only this service reads them, but the standard shape keeps them inspectable.
const HEADER = base64url(JSON.stringify({ alg: "HS256", typ: "JWT" }));

export interface AccessClaims {
  sub: string;
  iat: number;
  exp: number;
}

export type TokenCheck =
  | { ok: true; claims: AccessClaims }
  | { ok: false; reason: "malformed" | "signature" | "expired" };

function base64url(text: string | Buffer): string {
  return Buffer.from(text).toString("base64url");
}

function sign(data: string, secret: Buffer): Buffer {
  return createHmac("sha256", secret).update(data).digest();
}

export function signAccessToken(userId: string, secret: Buffer, nowSeconds: number, ttlSeconds: number): string {
  const claims: AccessClaims = { sub: userId, iat: nowSeconds, exp: nowSeconds + ttlSeconds };
  const body = `${HEADER}.${base64url(JSON.stringify(claims))}`;
  return `${body}.${sign(body, secret).toString("base64url")}`;
}

function parseClaims(payload: string): AccessClaims | null {
  try {
    const value = JSON.parse(Buffer.from(payload, "base64url").toString("utf8"));
    if (typeof value?.sub !== "string" || !Number.isFinite(value.exp) || !Number.isFinite(value.iat)) return null;
    return { sub: value.sub, iat: value.iat, exp: value.exp };
  } catch {
    return null;
  }
}

export function verifyAccessToken(token: unknown, secret: Buffer, nowSeconds: number): TokenCheck {
  if (typeof token !== "string") return { ok: false, reason: "malformed" };
  const parts = token.split(".");
  // The header is compared whole, so an "alg":"none" or any other algorithm never gets this far.
  if (parts.length !== 3 || parts[0] !== HEADER) return { ok: false, reason: "malformed" };
  const given = Buffer.from(parts[2], "base64url");
  const expected = sign(`${parts[0]}.${parts[1]}`, secret);
  if (given.length !== expected.length || !timingSafeEqual(given, expected)) return { ok: false, reason: "signature" };
  const claims = parseClaims(parts[1]);
  if (!claims) return { ok: false, reason: "malformed" };
  if (claims.exp <= nowSeconds) return { ok: false, reason: "expired" };
  return { ok: true, claims };
}
