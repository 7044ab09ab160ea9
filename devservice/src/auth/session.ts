import type { ServiceContext } from "../context.js";
import { selfUser } from "../state/views.js";
import type { UserRecord } from "../state/types.js";
import { signAccessToken } from "./accessTokens.js";

export function issueAccessToken(ctx: ServiceContext, user: UserRecord): string {
  return signAccessToken(user.id, ctx.tokenSecret, ctx.clock.nowSeconds(), ctx.config.accessTokenTtlSeconds);
}

/** The reply of every successful sign-in: a short-lived access token and a new refresh session. */
export function issueSession(ctx: ServiceContext, user: UserRecord) {
  const { refreshToken, sessionId } = ctx.refreshTokens.issue(user.id, ctx.clock.nowMs());
  return sessionReply(ctx, user, refreshToken, sessionId);
}

export function sessionReply(ctx: ServiceContext, user: UserRecord, refreshToken: string, sessionId: string) {
  return {
    token: issueAccessToken(ctx, user),
    refreshToken,
    sessionId,
    expiresIn: ctx.config.accessTokenTtlSeconds,
    user: selfUser(user),
  };
}
