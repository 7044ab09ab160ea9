// Settings of the service, all from the environment so tests and the run script can change them.

export interface ServiceConfig {
  port: number;
  /** null: a fresh random secret each start (tokens die with the process, which suits a dev service). */
  tokenSecret: Buffer | null;
  accessTokenTtlSeconds: number;
  refreshTokenTtlSeconds: number;
  resetCodeTtlSeconds: number;
  totpEnrolmentTtlSeconds: number;
  demoPassword: string;
  /** null: the default list (own origin, vantro://app, http://127.0.0.1:*, http://localhost:*). */
  corsOrigins: string[] | null;
  staticDir: string | null;
  maxUploadBytes: number;
  /** Base64 of a 32-byte Ed25519 seed; null: a fresh key pair each start. */
  updateSigningSeed: Buffer | null;
  /** Whether reset codes are written to the log (the dev stand-in for e-mail). */
  mailToLog: boolean;
}

type Env = Record<string, string | undefined>;

function integer(env: Env, name: string, fallback: number, min: number, max: number): number {
  const raw = env[name];
  if (raw === undefined || raw === "") return fallback;
  const value = Number(raw);
  if (!Number.isInteger(value) || value < min || value > max) {
    throw new Error(`${name} must be an integer from ${min} to ${max}, got "${raw}"`);
  }
  return value;
}

function secret(env: Env, name: string): Buffer | null {
  const raw = env[name];
  if (!raw) return null;
  if (raw.length < 32) throw new Error(`${name} must be at least 32 characters long`);
  return Buffer.from(raw, "utf8");
}

function signingSeed(env: Env, name: string): Buffer | null {
  const raw = env[name];
  if (!raw) return null;
  const seed = Buffer.from(raw, "base64");
  if (seed.length !== 32) throw new Error(`${name} must be the standard Base64 of 32 bytes`);
  return seed;
}

function list(raw: string | undefined): string[] | null {
  if (!raw) return null;
  return raw.split(",").map((s) => s.trim()).filter(Boolean);
}

export const DEFAULT_PORT = 8787;
/** A development default, not a secret: it is printed at every start and overridable. */
export const DEFAULT_DEMO_PASSWORD = "vantro-demo";

export function loadConfig(env: Env = process.env): ServiceConfig {
  const demoPassword = env.VANTRO_DEVSERVICE_DEMO_PASSWORD || DEFAULT_DEMO_PASSWORD;
  if (demoPassword.length < 6) throw new Error("VANTRO_DEVSERVICE_DEMO_PASSWORD must be at least 6 characters long");
  return {
    port: integer(env, "VANTRO_DEVSERVICE_PORT", DEFAULT_PORT, 0, 65535),
    tokenSecret: secret(env, "VANTRO_DEVSERVICE_TOKEN_SECRET"),
    accessTokenTtlSeconds: integer(env, "VANTRO_DEVSERVICE_ACCESS_TTL_SECONDS", 15 * 60, 1, 7 * 24 * 3600),
    refreshTokenTtlSeconds: integer(env, "VANTRO_DEVSERVICE_REFRESH_TTL_SECONDS", 30 * 24 * 3600, 1, 365 * 24 * 3600),
    resetCodeTtlSeconds: integer(env, "VANTRO_DEVSERVICE_RESET_CODE_TTL_SECONDS", 15 * 60, 1, 24 * 3600),
    totpEnrolmentTtlSeconds: integer(env, "VANTRO_DEVSERVICE_TOTP_ENROLMENT_TTL_SECONDS", 15 * 60, 1, 24 * 3600),
    demoPassword,
    corsOrigins: list(env.VANTRO_DEVSERVICE_CORS_ORIGINS),
    staticDir: env.VANTRO_DEVSERVICE_STATIC_DIR || null,
    maxUploadBytes: integer(env, "VANTRO_DEVSERVICE_MAX_UPLOAD_MB", 25, 1, 200) * 1024 * 1024,
    updateSigningSeed: signingSeed(env, "VANTRO_DEVSERVICE_UPDATE_SIGNING_KEY"),
    mailToLog: env.VANTRO_DEVSERVICE_MAIL_TO_LOG !== "0",
  };
}
