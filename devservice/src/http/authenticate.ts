import type { Request, RequestHandler } from "express";
import { verifyAccessToken } from "../auth/accessTokens.js";
import type { ServiceContext } from "../context.js";
import type { UserRecord } from "../state/types.js";
import { forbidden, unauthorized } from "./errors.js";

const authenticated = new WeakMap<Request, UserRecord>();

export function bearerToken(header: string | undefined): string | null {
  const match = header?.match(/^Bearer\s+(\S+)$/i);
  return match ? match[1] : null;
}

/** Resolves an access token to its user, or explains in Polish why it cannot. */
export function userForToken(ctx: ServiceContext, token: string | null): UserRecord {
  if (!token) throw unauthorized("Brak tokenu dostępu. Zaloguj się ponownie.");
  const check = verifyAccessToken(token, ctx.tokenSecret, ctx.clock.nowSeconds());
  if (!check.ok) {
    throw unauthorized(check.reason === "expired" ? "Token dostępu wygasł. Zaloguj się ponownie." : "Nieprawidłowy token dostępu");
  }
  const user = ctx.state.users.get(check.claims.sub);
  if (!user) throw unauthorized("Konto powiązane z tokenem nie istnieje");
  return user;
}

export function requireAuth(ctx: ServiceContext): RequestHandler {
  return (req, _res, next) => {
    authenticated.set(req, userForToken(ctx, bearerToken(req.headers.authorization)));
    next();
  };
}

/** The signed-in user of a request that passed requireAuth. */
export function currentUser(req: Request): UserRecord {
  const user = authenticated.get(req);
  if (!user) throw unauthorized("Brak tokenu dostępu. Zaloguj się ponownie.");
  return user;
}

export function requirePlatformAdmin(req: Request): UserRecord {
  const user = currentUser(req);
  if (!user.isPlatformAdmin) throw forbidden("Ta operacja wymaga uprawnień administratora platformy");
  return user;
}
