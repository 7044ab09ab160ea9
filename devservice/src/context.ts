import { randomBytes } from "node:crypto";
import { RefreshTokenStore } from "./auth/refreshTokens.js";
import { OneTimeCodeStore } from "./auth/oneTimeCodes.js";
import { Clock } from "./clock.js";
import type { ServiceConfig } from "./config.js";
import type { Logger } from "./log.js";
import { ServiceState } from "./state/store.js";
import { seedState } from "./state/seed.js";
import { createReleaseSigner, type ReleaseSigner } from "./updates/signing.js";

/** Everything the routes and the gateway share. One per running service. */
export interface ServiceContext {
  config: ServiceConfig;
  log: Logger;
  clock: Clock;
  state: ServiceState;
  tokenSecret: Buffer;
  refreshTokens: RefreshTokenStore;
  resetCodes: OneTimeCodeStore;
  signer: ReleaseSigner;
  /** The service's own origin, known once it listens. */
  origin(): string;
  allowedOrigins(): readonly string[];
  /** Back to the seeded state: drops users, sessions, codes and releases made since start. */
  reseed(): void;
}

export function createContext(
  config: ServiceConfig,
  log: Logger,
  seedPasswords: Map<string, string>,
  origin: () => string,
  allowedOrigins: () => readonly string[],
): ServiceContext {
  const context: ServiceContext = {
    config,
    log,
    clock: new Clock(),
    state: new ServiceState(),
    tokenSecret: config.tokenSecret ?? randomBytes(32),
    refreshTokens: new RefreshTokenStore(config.refreshTokenTtlSeconds * 1000),
    resetCodes: new OneTimeCodeStore(config.resetCodeTtlSeconds * 1000),
    signer: createReleaseSigner(config.updateSigningSeed),
    origin,
    allowedOrigins,
    reseed() {
      context.state = new ServiceState();
      seedState(context.state, seedPasswords);
      context.refreshTokens.clear();
      context.resetCodes.clear();
      context.clock.reset();
    },
  };
  context.reseed();
  return context;
}
