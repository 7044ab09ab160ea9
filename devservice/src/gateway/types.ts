import type { Server, Socket } from "socket.io";
import type { ServiceContext } from "../context.js";

export interface GatewaySocketData {
  userId: string;
}

export type GatewaySocket = Socket & { data: GatewaySocketData };

/** Registers listeners on one authenticated connection. */
export type GatewayHandler = (socket: GatewaySocket, io: Server, ctx: ServiceContext) => void;
