import type { Server as HttpServer } from "node:http";
import { Server } from "socket.io";
import type { ServiceContext } from "../context.js";
import { HttpError } from "../http/errors.js";
import { userForToken } from "../http/authenticate.js";
import { isOriginAllowed } from "../http/origins.js";
import { gatewayHandlers } from "./handlers.js";
import type { GatewayHandler, GatewaySocket } from "./types.js";

export type { GatewayHandler, GatewaySocket } from "./types.js";

/** Each user's private room: events for one user go here, whichever of their devices is connected. */
export function userRoom(userId: string): string {
  return `user:${userId}`;
}

function authenticateHandshake(ctx: ServiceContext, socket: GatewaySocket): void {
  // The client sends its access token as auth.token in the handshake.
  const token = (socket.handshake.auth as { token?: unknown } | undefined)?.token;
  socket.data.userId = userForToken(ctx, typeof token === "string" && token ? token : null).id;
}

export function createGateway(
  httpServer: HttpServer,
  ctx: ServiceContext,
  handlers: GatewayHandler[] = gatewayHandlers,
): Server {
  const io = new Server(httpServer, {
    path: "/socket.io",
    cors: {
      origin: (origin, callback) => callback(null, origin === undefined || isOriginAllowed(origin, ctx.allowedOrigins())),
    },
  });
  io.use((socket, next) => {
    try {
      authenticateHandshake(ctx, socket as GatewaySocket);
      next();
    } catch (err) {
      next(new Error(err instanceof HttpError ? err.message : "Nieautoryzowane połączenie"));
    }
  });
  io.on("connection", (raw) => {
    const socket = raw as GatewaySocket;
    void socket.join(userRoom(socket.data.userId));
    for (const handler of handlers) handler(socket, io, ctx);
  });
  return io;
}
