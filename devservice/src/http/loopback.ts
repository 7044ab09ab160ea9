import type { RequestHandler } from "express";
import { isOriginAllowed } from "./origins.js";

export function isLoopbackAddress(address: string | undefined): boolean {
  if (!address) return false;
  const v4 = address.startsWith("::ffff:") ? address.slice(7) : address;
  return v4 === "::1" || /^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$/.test(v4);
}

/** Host names a local tool uses; anything else on a loopback socket hints at DNS rebinding. */
export function isLoopbackHost(host: string | undefined): boolean {
  if (!host) return false;
  const name = host.replace(/:\d+$/, "").toLowerCase();
  return name === "127.0.0.1" || name === "localhost" || name === "[::1]";
}

/**
 * Test-only endpoints hand out reset codes and change state, so they answer only local tools:
 * a loopback peer, addressed by a loopback host name, and no browser page of a foreign origin.
 */
export function loopbackOnly(allowedOrigins: () => readonly string[]): RequestHandler {
  return (req, res, next) => {
    const origin = req.headers.origin;
    const fromLocalTool =
      isLoopbackAddress(req.socket.remoteAddress) &&
      isLoopbackHost(req.headers.host) &&
      (origin === undefined || isOriginAllowed(origin, allowedOrigins()));
    if (!fromLocalTool) {
      res.status(403).json({ error: "Ten punkt końcowy jest dostępny tylko lokalnie" });
      return;
    }
    next();
  };
}
