import { createServer, type Server as HttpServer } from "node:http";
import type { AddressInfo } from "node:net";
import cors from "cors";
import express, { type Express } from "express";
import type { Server as GatewayServer } from "socket.io";
import type { ServiceConfig } from "./config.js";
import { createContext, type ServiceContext } from "./context.js";
import { createGateway, type GatewayHandler } from "./gateway/index.js";
import { apiNotFound, errorHandler } from "./http/errors.js";
import { defaultAllowedOrigins, isOriginAllowed } from "./http/origins.js";
import { runtimeConfigRoute, staticSite } from "./http/staticSite.js";
import { consoleLogger, type Logger } from "./log.js";
import { applicationRoutes } from "./routes/applications.js";
import { authRoutes } from "./routes/auth.js";
import { fivemRoutes } from "./routes/fivem.js";
import { guildRoutes } from "./routes/guilds.js";
import { testRoutes } from "./routes/testing.js";
import { updateRoutes } from "./routes/updates.js";
import { fileRoutes, uploadRoutes } from "./routes/upload.js";
import { userRoutes } from "./routes/users.js";
import { prepareSeedPasswords } from "./state/seed.js";

export const LOOPBACK_HOST = "127.0.0.1";

export function createApp(ctx: ServiceContext): Express {
  const app = express();
  app.disable("x-powered-by");
  app.use(
    cors({
      origin: (origin, callback) => callback(null, origin !== undefined && isOriginAllowed(origin, ctx.allowedOrigins())),
      methods: ["GET", "HEAD", "POST", "PUT", "DELETE", "OPTIONS"],
      allowedHeaders: ["Content-Type", "Authorization"],
      maxAge: 600,
    }),
  );
  // A preflight from an origin that is not allowed still ends here, just without the CORS headers.
  app.use((req, res, next) => (req.method === "OPTIONS" ? void res.sendStatus(204) : next()));
  // Uploads travel as Base64 inside JSON: a third larger than the file, plus the other fields.
  app.use(express.json({ limit: Math.ceil((ctx.config.maxUploadBytes * 4) / 3) + 64 * 1024 }));

  const api = express.Router();
  api.use("/auth", authRoutes(ctx));
  api.use("/users", userRoutes(ctx));
  api.use("/guilds", guildRoutes(ctx));
  api.use("/fivem", fivemRoutes(ctx));
  api.use("/applications", applicationRoutes(ctx));
  api.use("/upload", uploadRoutes(ctx));
  api.use("/updates", updateRoutes(ctx));
  api.use("/_test", testRoutes(ctx));
  api.use(apiNotFound);
  app.use("/api", api);
  app.use("/files", fileRoutes(ctx));
  app.use(runtimeConfigRoute(ctx));
  if (ctx.config.staticDir) app.use(staticSite(ctx.config.staticDir));
  app.use(errorHandler(ctx.log));
  return app;
}

export interface RunningService {
  url: string;
  ctx: ServiceContext;
  gateway: GatewayServer;
  close(): Promise<void>;
}

function listen(server: HttpServer, port: number): Promise<number> {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, LOOPBACK_HOST, () => {
      server.off("error", reject);
      resolve((server.address() as AddressInfo).port);
    });
  });
}

export async function startService(
  config: ServiceConfig,
  options: { log?: Logger; gatewayHandlers?: GatewayHandler[] } = {},
): Promise<RunningService> {
  const log = options.log ?? consoleLogger();
  let origin = "";
  let allowed: readonly string[] = [];
  const seedPasswords = await prepareSeedPasswords(config.demoPassword);
  const ctx = createContext(config, log, seedPasswords, () => origin, () => allowed);
  const server = createServer(createApp(ctx));
  const gateway = createGateway(server, ctx, options.gatewayHandlers);
  const port = await listen(server, config.port);
  origin = `http://${LOOPBACK_HOST}:${port}`;
  allowed = config.corsOrigins ?? defaultAllowedOrigins(origin);
  return {
    url: origin,
    ctx,
    gateway,
    close: () =>
      new Promise<void>((resolve) => {
        // Closing the gateway also closes the HTTP server it is attached to.
        void gateway.close(() => resolve());
        server.closeAllConnections();
      }),
  };
}
