import { randomBytes, randomInt } from "node:crypto";
import { Router } from "express";
import QRCode from "qrcode";
import { hashPassword, verifyPassword } from "../auth/passwords.js";
import { issueSession, sessionReply } from "../auth/session.js";
import { generateTotpSecret, otpauthUri, verifyTotp } from "../auth/totp.js";
import type { ServiceContext } from "../context.js";
import { currentUser, requireAuth } from "../http/authenticate.js";
import { badRequest, conflict, notFound, unauthorized } from "../http/errors.js";
import {
  bodyOf,
  EMAIL_PATTERN,
  MIN_PASSWORD_LENGTH,
  requiredString,
  optionalString,
  USERNAME_PATTERN,
} from "../http/validate.js";
import { selfUser } from "../state/views.js";
import type { UserRecord } from "../state/types.js";
import { registerProfileRoutes } from "./profile.js";

const WRONG_CREDENTIALS = "Nieprawidłowy login lub hasło";
const WRONG_TOTP = "Nieprawidłowy kod weryfikacyjny 2FA";
const MAX_ENROLMENT_ATTEMPTS = 5;
const FORGOT_REPLY = "Jeśli konto o tym adresie istnieje, wysłaliśmy na nie 6-cyfrowy kod resetujący.";

export function validatePassword(password: unknown, label = "password"): string {
  if (typeof password !== "string" || password.length < MIN_PASSWORD_LENGTH) {
    throw badRequest(`Hasło musi mieć co najmniej ${MIN_PASSWORD_LENGTH} znaków`);
  }
  if (password.length > 200) throw badRequest(`Pole "${label}" jest za długie`);
  return password;
}

function freeTag(): string {
  return String(randomInt(0, 10_000)).padStart(4, "0");
}

async function register(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const email = requiredString(body, "email", "email", 254).trim();
  const username = requiredString(body, "username", "username", 64).trim();
  const password = validatePassword(body.password);
  if (!EMAIL_PATTERN.test(email)) throw badRequest("Nieprawidłowy adres e-mail");
  if (!USERNAME_PATTERN.test(username)) {
    throw badRequest("Nazwa użytkownika musi mieć od 2 do 32 znaków: litery, cyfry, _ . -");
  }
  if (ctx.state.findUserByEmail(email)) throw conflict("Konto z tym adresem e-mail już istnieje");
  if (ctx.state.findUserByUsername(username)) throw conflict("Ta nazwa użytkownika jest już zajęta");
  const secret = generateTotpSecret();
  const user: UserRecord = {
    // Random ids: the id is also the handle for finishing the two-factor setup, so it must not be guessable.
    id: `u-${randomBytes(8).toString("hex")}`,
    username, displayName: null, tag: freeTag(), email,
    passwordHash: await hashPassword(password),
    avatar: null, banner: null, aboutMe: "", customStatus: "", status: "online", isPlatformAdmin: false,
    totpSecret: null,
    pendingTotp: { secret, expiresAt: ctx.clock.nowMs() + ctx.config.totpEnrolmentTtlSeconds * 1000, attempts: 0 },
    createdAt: ctx.clock.iso(), pronouns: "", accentColor: null, avatarDecoration: null,
    connections: [], fivemIdentifiers: null, activity: null,
  };
  ctx.state.users.set(user.id, user);
  ctx.log.info(`registered ${user.username} (${user.id})`);
  const qrCodeUrl = await QRCode.toDataURL(otpauthUri(secret, email), { margin: 1, width: 220 });
  return { userId: user.id, qrCodeUrl, totpSecret: secret, message: "Konto zostało utworzone" };
}

type PendingTotp = NonNullable<UserRecord["pendingTotp"]>;

/** The two-factor setup offered at registration; only the user who just registered can finish it. */
function pendingEnrolment(ctx: ServiceContext, userId: unknown): { user: UserRecord; pending: PendingTotp } {
  const user = typeof userId === "string" ? ctx.state.users.get(userId) : undefined;
  if (!user) throw notFound("Nie znaleziono użytkownika");
  const pending = user.pendingTotp;
  if (!pending) throw badRequest("Brak oczekującej konfiguracji 2FA dla tego konta. Zaloguj się hasłem.");
  if (pending.expiresAt <= ctx.clock.nowMs()) {
    user.pendingTotp = null;
    throw badRequest("Czas na konfigurację 2FA minął. Zaloguj się hasłem.");
  }
  return { user, pending };
}

function verifyTotpSetup(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const { user, pending } = pendingEnrolment(ctx, body.userId);
  if (!verifyTotp(pending.secret, body.code, ctx.clock.nowSeconds())) {
    pending.attempts++;
    if (pending.attempts >= MAX_ENROLMENT_ATTEMPTS) user.pendingTotp = null;
    throw unauthorized(WRONG_TOTP);
  }
  user.totpSecret = pending.secret;
  user.pendingTotp = null;
  return issueSession(ctx, user);
}

function skipTotpSetup(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const { user } = pendingEnrolment(ctx, body.userId);
  user.pendingTotp = null;
  return issueSession(ctx, user);
}

// Compared against when the account does not exist, so both cases cost one scrypt run.
let decoyHash: Promise<string> | null = null;

async function login(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const identifier = requiredString(body, "loginIdentifier", "loginIdentifier", 254).trim();
  const password = requiredString(body, "password", "password", 200);
  const code = optionalString(body, "code", 20);
  const user = ctx.state.findUserByLogin(identifier);
  decoyHash ??= hashPassword(randomBytes(16).toString("hex"));
  const passwordOk = await verifyPassword(password, user ? user.passwordHash : await decoyHash);
  if (!user || !passwordOk) throw unauthorized(WRONG_CREDENTIALS);
  if (user.totpSecret) {
    if (!code) return { totpRequired: true, userId: user.id };
    if (!verifyTotp(user.totpSecret, code, ctx.clock.nowSeconds())) throw unauthorized(WRONG_TOTP);
  }
  return issueSession(ctx, user);
}

function forgotPassword(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const email = requiredString(body, "email", "email", 254).trim();
  if (!EMAIL_PATTERN.test(email)) throw badRequest("Nieprawidłowy adres e-mail");
  const user = ctx.state.findUserByEmail(email);
  if (user) {
    const { code } = ctx.resetCodes.issue(user.email.toLowerCase(), ctx.clock.nowMs());
    // The development stand-in for sending an e-mail.
    if (ctx.config.mailToLog) ctx.log.info(`[mail] to ${user.email}: password reset code ${code}`);
  }
  return { message: FORGOT_REPLY };
}

async function resetPassword(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const email = requiredString(body, "email", "email", 254).trim().toLowerCase();
  const code = requiredString(body, "code", "code", 20);
  const newPassword = validatePassword(body.newPassword, "newPassword");
  const check = ctx.resetCodes.consume(email, code, ctx.clock.nowMs());
  if (!check.ok) {
    throw badRequest(check.reason === "expired" ? "Kod resetujący wygasł. Poproś o nowy kod." : "Nieprawidłowy kod resetujący");
  }
  const user = ctx.state.findUserByEmail(email);
  if (!user) throw badRequest("Nieprawidłowy kod resetujący");
  user.passwordHash = await hashPassword(newPassword);
  // Whoever held the old password may hold sessions too.
  ctx.refreshTokens.revokeUser(user.id);
  return { message: "Hasło zostało zmienione. Możesz się teraz zalogować." };
}

function refresh(ctx: ServiceContext, body: ReturnType<typeof bodyOf>) {
  const result = ctx.refreshTokens.rotate(body.refreshToken, ctx.clock.nowMs());
  const user = result.ok ? ctx.state.users.get(result.userId) : undefined;
  if (!result.ok || !user) throw unauthorized("Sesja wygasła lub została unieważniona. Zaloguj się ponownie.");
  return sessionReply(ctx, user, result.refreshToken, result.sessionId);
}

export function authRoutes(ctx: ServiceContext): Router {
  const router = Router();
  router.post("/register", async (req, res) => void res.status(201).json(await register(ctx, bodyOf(req.body))));
  router.post("/verify-totp-setup", (req, res) => void res.json(verifyTotpSetup(ctx, bodyOf(req.body))));
  router.post("/skip-totp-setup", (req, res) => void res.json(skipTotpSetup(ctx, bodyOf(req.body))));
  router.post("/login", async (req, res) => void res.json(await login(ctx, bodyOf(req.body))));
  router.post("/forgot-password", (req, res) => void res.json(forgotPassword(ctx, bodyOf(req.body))));
  router.post("/reset-password", async (req, res) => void res.json(await resetPassword(ctx, bodyOf(req.body))));
  router.post("/refresh", (req, res) => void res.json(refresh(ctx, bodyOf(req.body))));

  router.use(requireAuth(ctx));
  router.post("/logout", (req, res) => {
    const sessionId = requiredString(bodyOf(req.body), "sessionId");
    if (!ctx.refreshTokens.revokeSession(currentUser(req).id, sessionId)) throw notFound("Nie znaleziono sesji");
    res.json({ message: "Wylogowano urządzenie" });
  });
  router.post("/logout-all", (req, res) => {
    const count = ctx.refreshTokens.revokeUser(currentUser(req).id);
    res.json({ message: "Wylogowano wszystkie urządzenia", count });
  });
  router.get("/me", (req, res) => void res.json(selfUser(currentUser(req))));
  registerProfileRoutes(router, ctx);
  return router;
}
